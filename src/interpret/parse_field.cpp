#include "interpret/parse_field.h"

#include <algorithm>
#include <string_view>

#include "interpret/interpret_state.h"
#include "interpret/text_routines.h"
#include "interpret/word_dictionary.h"
#include "interpret/word_table.h"
#include "raster/draw_partition.h"
#include "raster/fill_span.h"
#include "raster/fretty.h"
#include "raster/host.h"
#include "raster/tinctures.h"

namespace {

// The partitions that divide a field; the other ordinaries ("per chief", "per bordure") have
// no divided form and would leave the field unpainted.
constexpr bool HasDividedForm(int code)
{
    return (code >= kPartitionFess && code <= kPartitionBendy) || code == kPartitionPall ||
           code == kPartitionPallReversed;
}
static_assert(HasDividedForm(kPartitionBendSinister) && !HasDividedForm(kPartitionChief) &&
              !HasDividedForm(kPartitionBordure) && !HasDividedForm(kPartitionPile));

int& GroupTincture(InterpretState& s)
{
    return s.groupTincture[std::size_t(s.groupIndex)];
}

int Fail(InterpretState& s, std::string_view message)
{
    s.host->ShowMessage(message);
    return 1;
}

// The tincture of the small charges a semee word strews, or 0 for any other word.
int SemeeTincture(std::string_view word)
{
    if (SameText(word, "guttee"))
        return kGuttee;
    if (SameText(word, "billettee"))
        return kBillettee;
    if (SameText(word, "bezantee"))
        return kBezantee;
    if (SameText(word, "crusilly"))
        return kCrusilly;
    return 0;
}

// The most pieces a field is divided into: more would be narrower than a row of the shield.
constexpr int kMaxPieceCount = 64;

// A partition word standing first: "paly of six argent and azure", "quarterly or and gules".
void ParsePiecesField(InterpretState& s)
{
    s.fieldTinctures[0] = s.namedTinctures[0];
    s.fieldTinctures[1] = s.namedTinctures[1];
    s.partition = s.lastDrawn = Sub1Of(s, 0);
    if (TypeOf(s, 1) == kLineWord) {
        s.partitionLine = Sub1Of(s, 1);
        ++s.wordPos;
    }
    ++s.wordPos;
    s.pieceCount = 8;
    // Quarterly and gyronny share their code; only quarterly stands for four pieces when no
    // count is given, gyronny is of eight.
    if (s.lastDrawn == kPartitionQuarterly && TypeOf(s, s.wordPos) == kTinctureWord &&
        IsWord(s, 0, "quarterly"))
        s.pieceCount = 4;
    if (IsWord(s, s.wordPos, "of")) {
        if (TypeOf(s, s.wordPos + 1) != kNumberWord)
            s.host->ShowMessage("Expecting a number.");
        // A replaced or damaged dictionary may give any number: no shield shows more pieces.
        s.pieceCount = std::clamp(Sub1Of(s, s.wordPos + 1), 0, kMaxPieceCount);
        s.wordPos += 2;
        // Blazons put the line either before the count or after it: "barry of six wavy".
        if (TypeOf(s, s.wordPos) == kLineWord) {
            s.partitionLine = Sub1Of(s, s.wordPos);
            ++s.wordPos;
        }
    }
    // The two tinctures and "and": their codes come from the tinctures named in the text.
    s.wordPos += 3;
    s.fieldDivision = s.partition;
    DrawPartition(s, 1);
}

// "per" a partition, an optional line and two (or three) tinctures.
int ParsePerField(InterpretState& s)
{
    s.fieldTinctures[0] = s.namedTinctures[0];
    s.fieldTinctures[1] = s.namedTinctures[1];
    s.wordPos = 1;
    if (TypeOf(s, 1) != kPartitionWord || !HasDividedForm(Sub1Of(s, 1)))
        return Fail(s, "Partition expected.");
    s.partition = s.fieldDivision = s.lastDrawn = Sub1Of(s, 1);
    ++s.wordPos;
    if (Word(s, s.wordPos) == "sinister") {
        s.partition = kPartitionBendSinister;
        ++s.wordPos;
    }
    if (TypeOf(s, s.wordPos) == kLineWord) {
        s.partitionLine = Sub1Of(s, s.wordPos);
        ++s.wordPos;
    } else {
        s.partitionLine = -1;
    }
    if (TypeOf(s, s.wordPos) == kTinctureWord)
        s.fieldTinctures[0] = Sub1Of(s, s.wordPos);
    ++s.wordPos;
    if (s.partition == kPartitionPall || s.partition == kPartitionPallReversed) {
        if (TypeOf(s, s.wordPos) != kTinctureWord)
            return Fail(s, "Expecting a color.");
        s.fieldTinctures[2] = Sub1Of(s, s.wordPos);
        ++s.wordPos;
    }
    if (!IsWord(s, s.wordPos, "and"))
        return Fail(s, "Expecting 'and'.");
    ++s.wordPos;
    if (TypeOf(s, s.wordPos) != kTinctureWord)
        return Fail(s, "Expecting second color.");
    s.fieldTinctures[1] = Sub1Of(s, s.wordPos);
    ++s.wordPos;
    GroupTincture(s) = s.fieldTinctures[0];
    DrawPartition(s, 1);
    return 0;
}

void FillField(InterpretState& s, int x1, int lastRow)
{
    for (int y = 2; y <= lastRow; ++y)
        FillSpan(s, x1, y, s.shieldWidth - 2);
}

// A field of one tincture, fur, pattern or semee, perhaps fretty.
int ParsePlainField(InterpretState& s)
{
    s.wordPos = 0;
    GroupTincture(s) = Sub1Of(s, 0);
    if (TypeOf(s, 0) != kTinctureWord)
        return Fail(s, "Color or partition required.");

    int tincture = GroupTincture(s);
    if (TakesTwoTinctures(tincture)) {
        int at = 1;
        if (tincture == kLozengy && IsWord(s, 1, "bendwise")) {
            tincture = GroupTincture(s) = kLozengyBendwise;
            at = 2;
        }
        s.wordPos = at;
        if (TypeOf(s, at) == kTinctureWord) {
            s.fieldTinctures[0] = Sub1Of(s, at);
            s.wordPos = at + 2;
            if (TypeOf(s, at + 2) == kTinctureWord) {
                s.fieldTinctures[1] = Sub1Of(s, at + 2);
                s.wordPos = at + 3;
            }
        }
        FillField(s, 1, s.baseLine - 5);
        return 0;
    }

    if (const int semee = SemeeTincture(Word(s, 1))) {
        s.wordPos = 1;
        s.fieldTinctures[0] = tincture;
        // The strewn charges take the next tincture named; without one they stay Or.
        for (int i = 2; i < s.wordCount; ++i)
            if (TypeOf(s, i) == kTinctureWord) {
                s.fieldTinctures[1] = Sub1Of(s, i);
                break;
            }
        GroupTincture(s) = semee;
    }
    FillField(s, 2, s.baseLine - 2);
    ++s.wordPos;

    GroupTincture(s) = s.namedTinctures[1];
    if (IsWord(s, s.wordPos, "fretty")) {
        ++s.wordPos;
        if (TypeOf(s, s.wordPos) == kTinctureWord) {
            GroupTincture(s) = Sub1Of(s, s.wordPos);
            DrawFretty(s);
        }
        ++s.wordPos;
    }
    if (TypeOf(s, s.wordPos) == kTinctureWord)
        ++s.wordPos;
    return 0;
}

} // namespace

int ParseField(InterpretState& s)
{
    s.lastDrawn = s.partition = s.partitionLine = s.cotiseLine = -1;
    s.wordPos = 0;
    s.fieldTinctures = {0, 0, 0};

    int result = 0;
    if (TypeOf(s, 0) == kPartitionWord)
        ParsePiecesField(s);
    else if (IsWord(s, 0, "per"))
        result = ParsePerField(s);
    else
        result = ParsePlainField(s);
    if (result != 0)
        return result;

    s.lastDrawn = s.partition;
    for (int i = s.wordCount; i < s.wordCount + 4 && i < kMaxWords; ++i)
        if (i >= 0)
            s.words[std::size_t(i)].clear();
    return 0;
}
