#include "charges/parse_charges.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "charges/charge_copy.h"
#include "charges/charge_state.h"
#include "charges/commit_group.h"
#include "charges/field_positions.h"
#include "interpret/text_routines.h"
#include "interpret/word_dictionary.h"
#include "interpret/word_table.h"
#include "raster/draw_partition.h"
#include "raster/repeated_ordinaries.h"
#include "raster/tinctures.h"

namespace {

inline constexpr int kModifierWord = 9;
inline constexpr int kRoundelWord = 10;
inline constexpr int kPictureLetterWord = 8;
inline constexpr int kPartWord = 16;
inline constexpr int kPartChangesPicture = 99;
inline constexpr int kVoidedModifier = 8;
inline constexpr int kCrossModifier = 9;
inline constexpr int kFimbriatedModifier = 19;
inline constexpr int kWholePictureName = 8;
inline constexpr int kHeadWord = 9;
inline constexpr std::size_t kMaxRows = 6;

bool IsChargeWord(int type)
{
    return type == kKindBeast || type == kKindBird || type == kKindPlant || type == kKindPicture ||
           type == kKindObject;
}

// Whether the parse goes on with the next word or is over.
enum class Step { Next, Stop };

class ChargeParser {
public:
    explicit ChargeParser(ChargeState& s) : s(s) {}

    void Run()
    {
        while (s.wordPos < s.wordCount) {
            if (s.groupIndex >= kMaxGroups)
                return;
            if (Type(0) == kNotInDictionary)
                Group().groupKind = kKindPicture;
            const int word = s.wordPos;
            const int group = s.groupIndex;
            if (ApplyRules() == Step::Stop)
                return;
            // A word that neither moves the parse on nor completes a group has dropped a group
            // without a count, and would be read again in the same state for ever ("bend
            // between", "lion cotised", a stump without a count): it is skipped instead.
            if (s.groupIndex == group && s.wordPos <= word)
                s.wordPos = word + 1;
        }
    }

private:
    ChargeState& s;
    int modifierKey = -1;  // set by the last charge or ordinary word: its modifiers share it

    // --- The word table, read relative to wordPos; beyond the table a word is empty. ---
    std::string_view Word(int offset) const { return ::Word(s, s.wordPos + offset); }
    int TypeAt(int at) const { return TypeOf(s, at); }
    int Sub1At(int at) const { return Sub1Of(s, at); }
    int Sub2At(int at) const { return Sub2Of(s, at); }
    int Type(int offset) const { return TypeAt(s.wordPos + offset); }
    int Sub1(int offset) const { return Sub1At(s.wordPos + offset); }
    int Sub2(int offset) const { return Sub2At(s.wordPos + offset); }
    bool Is(int offset, std::string_view text) const { return Word(offset) == text; }
    bool IsTincture(int offset) const { return IsTinctureWord(s, s.wordPos + offset); }
    bool IsNumber(int offset) const { return Type(offset) == kNumberWord; }
    bool HasNext() const { return s.wordPos + 1 < s.wordCount; }
    bool BeginsGroup(int offset) const { return Is(offset, "a") || Is(offset, "an") || IsNumber(offset); }
    bool AtEnd() const { return s.wordPos >= s.wordCount; }
    // The first tincture word after wordPos, or -1.
    int FindTinctureAfter(int from) const
    {
        for (int i = from + 1; i < s.wordCount; ++i)
            if (TypeAt(i) == kTinctureWord)
                return i;
        return -1;
    }

    // --- The group being read. ---
    int g() const { return s.groupIndex; }
    ChargeGroup& Group() { return s.groups[std::size_t(g())]; }
    ChargeGroup* Previous() { return g() > 0 ? &s.groups[std::size_t(g() - 1)] : nullptr; }
    int& Tincture() { return s.groupTincture[std::size_t(g())]; }
    int& Count() { return s.groupCount[std::size_t(g())]; }
    int& Line() { return s.groupLine[std::size_t(g())]; }
    int& SecondTincture() { return s.groupSecondTincture[std::size_t(g())]; }
    // "between" marks the group after this one; the tenth group has none after it.
    void MarkNextBetween()
    {
        if (g() + 1 < kMaxGroups)
            s.groups[std::size_t(g() + 1)].groupBetween = true;
    }
    // Commits the group; false when the ten slots are used up and the parse must end.
    bool Commit()
    {
        CommitGroup(s);
        return s.groupIndex < kMaxGroups;
    }

    Step ApplyRules()
    {
        // 1
        if (Is(0, "charged") && Is(1, "with")) {
            if (ChargeGroup* previous = Previous()) {
                Group().groupOnPrevious = true;
                // The charges go on that ordinary: `partition` still holds its code, and a later
                // group finds it in onOrdinary ("within a bordure charged with eight roses").
                if (previous->groupKind == kKindOrdinary) {
                    previous->groupCharged = true;
                    s.onOrdinary = s.partition;
                }
            }
            s.pictureLoaded = 0;
            s.wordPos += 2;
            return Step::Next;
        }
        // 2
        if (Is(0, "semee")) {
            Line() = kLineSemee;
            Count() = 1;
            s.wordPos += 2;
            return Step::Next;
        }
        // 3
        if (Is(0, "double") && Is(1, "nowed")) {
            AppendName(Group(), "dn");
            s.wordPos += 2;
            return Step::Next;
        }
        // 4, 5
        if (Is(0, "with") && (Is(1, "four") || Is(1, "two")) && Is(2, "towers")) {
            AppendName(Group(), Is(1, "four") ? "4" : "2");
            s.wordPos += 3;
            return Step::Next;
        }
        // 6
        if (Is(0, "like")) {
            if (const ChargeGroup* previous = Previous()) {
                Group().groupKind = previous->groupKind;
                Group().groupName = previous->groupName;
                Group().groupPlainName = previous->groupPlainName;
            }
            s.wordPos += 2;
            return Step::Next;
        }
        // 7
        if (Is(0, "of") && Is(1, "the") && Is(2, "last"))
            return OfTheLast();
        // 8
        if (Is(0, "on"))
            return On();
        // 9
        if (Is(0, "a") || Is(0, "an"))
            return Article();
        // 10
        if (IsNumber(0) || (Is(0, "as") && Is(1, "many")))
            return CountWord();
        if (IsCrossWithoutCross())
            return CrossNamedByItsModifier();
        // 11
        if (Type(0) == kModifierWord && Sub2(0) == kVoidedModifier)
            s.ordinaryModifier = 1;
        // 12
        if (Type(0) == kModifierWord && Sub2(0) == kFimbriatedModifier) {
            s.ordinaryModifier = 2;
            ++s.wordPos;
            if (IsTincture(0)) {
                SecondTincture() = Sub1(0);
                ++s.wordPos;
                return Step::Next;
            }
        }
        // 13
        if (Type(0) == kLineWord)
            Line() = Sub1(0);
        // 14
        if (Type(0) == kPictureLetterWord && Sub1(0) < 99) {
            SetName(Group(), Word(0).substr(0, 1));
            ++s.wordPos;
            return Step::Next;
        }
        // 15
        if (Type(0) == kKindPicture && Sub1(0) == kWholePictureName && Type(1) == kKindPlant) {
            SetName(Group(), Word(0));
            Group().groupKind = kKindPicture;
        }
        // 16
        if (Type(0) == kPartitionWord)
            return Ordinary();
        // 17
        if (IsChargeWord(Type(0)))
            return ChargeWord();
        return Rules18To20();
    }

    // A cross's modifier standing for the whole cross ("four crosslets", "a crosslet"): it comes
    // where a charge is named, after a count, with nothing named yet.
    bool IsCrossWithoutCross()
    {
        return Type(0) == kModifierWord && Sub1(0) == kPartitionCross && Group().groupName.empty() &&
               Group().groupKind == kKindNone && Count() != 0 && (IsNumber(-1) || Is(-1, "a") || Is(-1, "an"));
    }

    // Read as "cross" and its modifiers: "three crosslets fitchy" is "three cross crosslets fitchy".
    Step CrossNamedByItsModifier()
    {
        modifierKey = kPartitionCross;
        ChargeGroup& group = Group();
        group.groupKind = kKindPicture;
        AppendName(group, "cross");
        group.groupPlainName = group.groupName;
        AppendExtension(group, Sub2(0));
        ReadModifiers();
        ++s.wordPos;
        return Step::Next;
    }

    Step Rules18To20()
    {
        // "over all" (or "overall") places the group that follows over everything before it.
        if (Is(0, "overall") || (Is(0, "over") && Is(1, "all")))
            Group().groupOverAll = true;
        if (IsCotiseWord())
            return Cotises();
        if (IsTincture(0) || Type(0) == kRoundelWord || Is(0, "between"))
            return TinctureWord();
        ++s.wordPos;
        return Step::Next;
    }

    bool IsCotiseWord() const
    {
        return FindText(Word(0), "cotise") || (Is(0, "double") && FindText(Word(1), "cotise"));
    }

    Step OfTheLast()
    {
        int at = s.wordPos;
        while (at > 0 && TypeAt(at) != kTinctureWord)
            --at;
        Tincture() = Sub1At(at);
        s.wordPos += 3;
        if (AtEnd()) {
            Commit();
            return Step::Next;
        }
        --s.wordPos;
        return TinctureTail();
    }

    Step On()
    {
        if (Count() != 0) {
            if (Tincture() < 0) {
                --s.wordPos;
                return Lookahead();
            }
            if (!Commit())
                return Step::Stop;
        }
        Group().groupCharged = true;
        ++s.wordPos;
        return Step::Next;
    }

    Step Article()
    {
        if (Count() == 0) {
            Count() = 1;
            ++s.wordPos;
            return Step::Next;
        }
        if (Tincture() > -1) {
            if (!Commit())
                return Step::Stop;
            Count() = 1;
            s.wordPos += 2;
            return Step::Next;
        }
        --s.wordPos;
        return Lookahead();
    }

    Step CountWord()
    {
        if (Count() != 0 && !IsNumber(1)) {
            --s.wordPos;
            if (Tincture() > -1)
                return Commit() ? Step::Next : Step::Stop;
            return Lookahead();
        }
        if (Count() != 0) {
            const int at = FindTinctureAfter(s.wordPos);
            if (at >= 0)
                Tincture() = Sub1At(at);
            ReadAndPaintRows();
            ++s.wordPos;
            return Step::Next;
        }
        if (Is(0, "as")) {
            Count() = AsMany();
            s.wordPos += 2;
            return Step::Next;
        }
        Count() = Sub1(0);
        ++s.wordPos;
        return Step::Next;
    }

    // "as many": the count of the nearest earlier group of more than one, else the pieces of
    // the field. With neither, one copy is drawn rather than the group silently dropped.
    int AsMany() const
    {
        for (int i = g() - 1; i >= 0; --i)
            if (s.groupCount[std::size_t(i)] > 1)
                return s.groupCount[std::size_t(i)];
        return s.pieceCount > 1 ? s.pieceCount : 1;
    }

    // Rows given explicitly ("3 2 and 1"): read the row lengths from wordPos and paint the
    // group row by row. At most six rows are read; the rest of a longer list is skipped.
    void ReadAndPaintRows()
    {
        std::vector<int> rows;
        int at = s.wordPos;
        while (at < s.wordCount && s.words[std::size_t(at)] != "and" && rows.size() < kMaxRows) {
            if (TypeAt(at) == kNumberWord)
                rows.push_back(Sub1At(at));
            ++at;
        }
        if (at < s.wordCount && s.words[std::size_t(at)] == "and" && TypeAt(at + 1) == kNumberWord &&
            rows.size() < kMaxRows) {
            rows.push_back(Sub1At(at + 1));
            at += 2;
        }
        s.wordPos = at;
        PaintRows(s, rows);
    }

    Step Ordinary()
    {
        const int code = Sub1(0);
        // Before a charge word "sinister" names the charge's side, not the bend sinister: a
        // sinister hand or gauntlet is the left one, the mirror image of the right.
        if (code == kPartitionBendSinister && IsChargeWord(Type(1))) {
            Group().groupSinister = true;
            ++s.wordPos;
            return Step::Next;
        }
        if (code == kPartitionOrle && Is(1, "of")) {
            s.orleMode = 2;
            s.wordPos += 2;
            if (IsNumber(0)) {
                Count() = Sub1(0);
                ++s.wordPos;
            } else {
                Count() = 8;
            }
            return Step::Next;
        }
        if (code == kPartitionLabel) {
            Group().groupKind = kKindOrdinary;
            AppendName(Group(), Word(0));
            Line() = Sub1(2);
            s.partition = kPartitionLabel;
            s.wordPos += 4;
            return Step::Next;
        }
        if (code == kPartitionPile && Is(1, "in") && Is(2, "point")) {
            Group().groupKind = kKindOrdinary;
            AppendName(Group(), Word(0));
            s.partition = kPartitionPile;
            Line() = kLineInPoint;
            s.wordPos += 3;
            return Step::Next;
        }
        if (code == kPartitionPale && Is(-1, "per") && PerPaleCharge())
            return AtEnd() ? Step::Stop : Step::Next;
        if (Is(-1, "in"))
            return InOrdinary(code);
        return NamedOrdinary(code);
    }

    // A charge divided "per pale" in two tinctures ("three lions ... per pale or and argent"):
    // true when read; the group is then complete and committed at the end of the text.
    bool PerPaleCharge()
    {
        if (Group().groupKind == kKindNone || Group().groupKind == kKindOrdinary || !IsTincture(1) ||
            !Is(2, "and") || !IsTincture(3))
            return false;
        s.fieldTinctures[0] = Sub1(1);
        s.fieldTinctures[1] = Sub1(3);
        Tincture() = kPerPaleCharge;
        s.wordPos += 4;
        if (AtEnd())
            Commit();
        return true;
    }

    // *in bend*, *in chief*: the group is arranged in the ordinary's direction or area.
    Step InOrdinary(int code)
    {
        if (Is(-2, "and") && Group().groupKind != kKindNone) {
            if (Tincture() > -1) {
                if (!Commit())
                    return Step::Stop;
            } else {
                --s.wordPos;
                return Lookahead();
            }
        }
        // "in bend sinister" is one direction, not a bend and then a bend sinister.
        if (code == kPartitionBend && Type(1) == kPartitionWord && Sub1(1) == kPartitionBendSinister) {
            code = kPartitionBendSinister;
            ++s.wordPos;
        }
        // A charge set in a quarter keeps its place: "in pale" after it only says how it stands.
        if (!(Group().groupInOrdinary && IsFieldPosition(Group().groupInOrdinaryCode))) {
            Group().groupInOrdinary = true;
            Group().groupInOrdinaryCode = code;
        }
        return Rules18To20();
    }

    Step NamedOrdinary(int code)
    {
        // A division after an ordinary or a charge ("a bordure barry wavy argent and azure", "a
        // chief per pale azure and gules", "a lion barry of ten argent and gules") is a pattern
        // on it, not a new shape: the piece keeps its own and takes the first tincture.
        const bool division = (code >= kPartitionBarry && code <= kPartitionChevronny) || Is(-1, "per");
        if (Group().groupKind != kKindNone && division) {
            if (code == kPartitionPale && Is(-1, "per") && Group().groupKind == kKindOrdinary)
                Group().groupPerPale = true;
            ++s.wordPos;
            if (Is(0, "of") && IsNumber(1))
                s.wordPos += 2;
            if (Type(0) == kLineWord)
                ++s.wordPos;
            return Step::Next;
        }
        modifierKey = code;
        ChargeGroup& group = Group();
        const bool pictured = code > kPartitionPale && code < kPartitionQuarterly;
        // A cross, chevron or saltire laid on an ordinary ("on a chief argent a cross gules") is
        // a charge on it, drawn couped as its picture rather than across the whole shield.
        const ChargeGroup* previous = Previous();
        const bool onOrdinary = previous && previous->groupCharged;
        group.groupKind = pictured && (Is(1, "couped") || Count() > 1 || onOrdinary) ? kKindPicture : kKindOrdinary;
        AppendName(group, Word(0));
        if (code != kPartitionCross && code != kPartitionPallets && group.groupKind != kKindPicture) {
            s.partition = code;
            s.lastDrawn = code;
            s.fieldDivision = -1;
        }
        if (group.groupCharged)
            s.onOrdinary = code;
        if (code == kPartitionBend && Type(1) == kPartitionWord && Sub1(1) == kPartitionBendSinister) {
            group.groupKind = kKindOrdinary;
            s.partition = kPartitionBendSinister;
            ++s.wordPos;
            SetName(group, Word(0));
        }
        if (code == kPartitionCross) {
            if (Sub2(0) == 0 || Type(-1) == kPictureLetterWord)
                group.groupKind = kKindPicture;
            if (Type(1) == kModifierWord && (Sub1(1) == kPartitionCross || Sub1(1) == 99 || Sub2(1) == kCrossModifier)) {
                if (Sub2(1) == kCrossModifier) {
                    s.crossModifier = 1;
                    s.partition = kPartitionCross;
                    ++s.wordPos;
                    return Step::Next;
                }
                group.groupKind = kKindPicture;
                while (Type(1) == kModifierWord && Sub1(1) == kPartitionCross) {
                    AppendExtension(group, Sub2(1));
                    ++s.wordPos;
                    if (Is(1, "and") && Type(2) == kModifierWord && Sub1(2) == kPartitionCross)
                        ++s.wordPos;
                }
            }
        }
        if (group.groupKind == kKindOrdinary && code == kPartitionCross)
            s.partition = kPartitionCross;
        ++s.wordPos;
        return Step::Next;
    }

    Step ChargeWord()
    {
        const int type = Type(0);
        modifierKey = type;
        ChargeGroup& group = Group();
        if (SameText(Word(0), "wings")) {
            if (SameText(Word(-1), "two"))
                Count() = 1;
            group.groupKind = type;
            AppendName(group, "wing");
            group.groupPlainName = group.groupName;
            if (Is(1, "conjoined")) {
                AppendName(group, "c");
                s.wordPos += 2;
                if (Is(0, "in") && Is(1, "lure")) {
                    AppendName(group, "l");
                    s.wordPos += 2;
                }
                return Step::Next;
            }
            // The words after the wings are their modifiers or their tincture, never more of
            // their name: "two wings argent" is named "wing".
            return Modifiers();
        }
        if (FindText(Word(0), "mullet") && Is(1, "of") && IsNumber(2)) {
            group.groupKind = type;
            SetName(group, "mullet" + std::to_string(Sub1(2)));
            group.groupPlainName = "mullet";
            s.wordPos += 3;
            return Modifiers();
        }
        // "an estoile of eight points": the points make a variant of the charge, not a count.
        if (Is(1, "of") && IsNumber(2) && Is(3, "points")) {
            group.groupKind = type;
            std::string plain(Word(0));
            if (plain.ends_with('s'))
                plain.pop_back();
            SetName(group, plain + std::to_string(Sub1(2)));
            group.groupPlainName = plain;
            s.wordPos += 3;
            return Modifiers();
        }
        if (Sub1(0) != kHeadWord) {
            group.groupKind = type;
            if (Sub1(0) == kWholePictureName)
                SetName(group, Word(0));
            else
                AppendName(group, Word(0));
            group.groupPlainName = group.groupName;
        }
        if (Is(0, "stump"))
            return Stump();
        if (type == kKindPicture && Sub1(0) == kHeadWord) {
            if (FindText(Word(1), "jessant")) {
                SetName(group, "leoplis");
                ++s.wordPos;
                return Step::Next;
            }
            group.groupExtension = "hd";
        }
        return Modifiers();
    }

    // A tree stump: its modifiers lead to its tincture, which ends the group.
    Step Stump()
    {
        int at = s.wordPos + 1;
        for (; at < s.wordCount; ++at) {
            if (TypeAt(at) == kTinctureWord) {
                Tincture() = Sub1At(at);
                break;
            }
            if (TypeAt(at) == kModifierWord && Sub1At(at) == kKindPlant)
                AppendExtension(Group(), Sub2At(at));
        }
        s.wordPos = at;
        return Commit() ? Step::Next : Step::Stop;
    }

    // Reads the modifier words that follow; true when there was one. wordPos ends on the last.
    bool ReadModifiers()
    {
        bool read = false;
        while (Type(1) == kModifierWord && Sub1(1) == modifierKey) {
            AppendExtension(Group(), Sub2(1));
            ++s.wordPos;
            read = true;
            if (Is(1, "and") && Type(2) == kModifierWord)
                ++s.wordPos;
        }
        return read;
    }

    Step Modifiers()
    {
        if (ReadModifiers())
            return Step::Next;
        return Rules18To20();
    }

    Step Cotises()
    {
        if (Tincture() > -1) {
            if (!Commit())
                return Step::Stop;
            ++s.wordPos;  // the commit stepped back; the cotise word is still the one read
        } else if (Group().groupKind != kKindNone) {
            --s.wordPos;
            return Lookahead();
        }
        s.cotiseCount = 1;
        if (Is(0, "double")) {
            s.cotiseCount = 2;
            s.wordPos += 2;
        } else {
            ++s.wordPos;
        }
        if (Type(0) == kLineWord) {
            s.cotiseLine = Sub1(0);
            ++s.wordPos;
        }
        if (IsTincture(0)) {
            s.cotiseTincture = Sub1(0);
            ++s.wordPos;
        } else if (g() > 0) {
            s.cotiseTincture = s.groupTincture[std::size_t(g() - 1)];
        }
        CotisedOrdinary();
        if (Is(0, "between")) {
            Group().groupBetween = true;
            ++s.wordPos;
        }
        DrawCotises(s);
        return Step::Next;
    }

    // The cotises go with the ordinary the group before them was arranged in; otherwise
    // `partition` still holds the code of the ordinary named last, the cotised one.
    void CotisedOrdinary()
    {
        if (const ChargeGroup* previous = Previous(); previous && previous->groupInOrdinaryCode != 0)
            s.partition = previous->groupInOrdinaryCode;
    }

    Step TinctureWord()
    {
        if (IsTincture(0) && Tincture() > -1)
            return Commit() ? Step::Next : Step::Stop;
        Tincture() = 0;
        if (Is(0, "between") && !IsTincture(0) && Type(0) != kRoundelWord) {
            MarkNextBetween();
            return Lookahead();
        }
        if (Type(0) == kRoundelWord) {
            if (s.namedTinctures[1] == 0)
                s.namedTinctures[1] = Sub1(0);
            Group().groupKind = kKindRoundel;
            AppendName(Group(), Word(0));
        }
        Tincture() = Sub1(0);
        return TinctureTail();
    }

    Step TinctureTail()
    {
        // T1: a part word names the part's tincture.
        if (HasNext() && Type(1) == kPartWord) {
            const int part = s.wordPos + 1;
            const bool changesPicture = Sub1At(part) == kPartChangesPicture;
            if (changesPicture) {
                std::string& name = Group().groupName;
                if (!name.empty() && name.back() == 's')
                    name.pop_back();
                AppendName(Group(), s.words[std::size_t(part)].substr(0, 1));
            }
            const int at = FindTinctureAfter(part);
            if (at >= 0) {
                (changesPicture ? s.thirdTincture : SecondTincture()) = Sub1At(at);
                s.wordPos = at;
            } else {
                s.wordPos = s.wordCount;
            }
        }
        // T2: modifiers after the tincture, then the second tincture.
        if (HasNext() && Type(1) == kModifierWord && Sub1(1) == modifierKey) {
            ReadModifiers();
            const int at = FindTinctureAfter(s.wordPos);
            if (at >= 0) {
                SecondTincture() = Sub1At(at);
                s.wordPos = at;
            } else {
                s.wordPos = s.wordCount;
            }
        }
        // T3
        ++s.wordPos;
        if (AtEnd()) {
            Commit();
            return Step::Stop;
        }
        // A place named after the tincture ("three torteaux in orle", "three bezants in pale") is
        // a charge group's own unless a new group begins at once: "in chief a lion" is the lion's.
        if (Is(0, "in") && Type(1) == kPartitionWord && Group().groupKind != kKindOrdinary
            && !Group().groupInOrdinary && !BeginsGroup(2)) {
            Group().groupInOrdinary = true;
            Group().groupInOrdinaryCode = Sub1(1);
            s.wordPos += 2;
            if (AtEnd()) {
                Commit();
                return Step::Stop;
            }
        }
        // T4
        if (Type(0) == kModifierWord && Sub2(0) == kFimbriatedModifier) {
            s.ordinaryModifier = 2;
            ++s.wordPos;
            if (IsTincture(0)) {
                SecondTincture() = Sub1(0);
                ++s.wordPos;
            }
        }
        // T5: chequy, vaire and the cut patterns take the two tinctures after them. A cut
        // pattern of one tincture ("a bend lozengy or") shows the field between its pieces.
        if (TakesTwoTinctures(Tincture()) && IsTincture(0)) {
            s.fieldTinctures[0] = Sub1(0);
            if (IsCutPatternCode(Tincture()) && !Is(1, "and")) {
                s.fieldTinctures[1] = s.namedTinctures[0];
                ++s.wordPos;
            } else {
                s.wordPos += 2;
                if (IsTincture(0)) {
                    s.fieldTinctures[1] = Sub1(0);
                    ++s.wordPos;
                }
            }
        }
        // An ordinary fretty: "a cross gules fretty or" paints the fret on the ordinary alone.
        if (Is(0, "fretty") && IsTincture(1)) {
            s.fieldTinctures[0] = Tincture();
            s.fieldTinctures[1] = Sub1(1);
            Tincture() = kFretty;
            s.wordPos += 2;
        }
        // T6: a strewn tincture.
        if (IsTincture(0) && Sub1(0) >= kGuttee && Sub1(0) <= kCrusilly) {
            s.fieldTinctures[0] = Tincture();
            if (Sub1(0) == kBezantee) {
                s.fieldTinctures[1] = kOr;
                Tincture() = kBezantee;
                ++s.wordPos;
            } else {
                s.fieldTinctures[1] = Sub1(1);
                Tincture() = Sub1(0);
                s.wordPos += 2;
            }
        }
        // T7: rows given after the tincture.
        if (IsNumber(0) && (IsNumber(1) || Is(1, "and"))) {
            if (s.wordPos < s.wordCount)
                ReadAndPaintRows();
            return AtEnd() ? Step::Stop : Step::Next;
        }
        // T8
        if (Is(0, "between")) {
            MarkNextBetween();
            ++s.wordPos;
        }
        // T9: cotises of the ordinary just read.
        if (IsCotiseWord())
            return TailCotises();
        return Difference();
    }

    Step TailCotises()
    {
        if (Tincture() > -1) {
            s.cotiseTincture = Tincture();
            if (!Commit())
                return Step::Stop;
            ++s.wordPos;
        }
        s.cotiseCount = 1;
        if (Is(0, "double")) {
            s.cotiseCount = 2;
            ++s.wordPos;
        }
        if (Type(1) == kLineWord) {
            s.cotiseLine = Sub1(1);
            ++s.wordPos;
        }
        if (IsTincture(1)) {
            s.cotiseTincture = Sub1(1);
            ++s.wordPos;
        }
        CotisedOrdinary();
        DrawCotises(s);
        if (Is(1, "between")) {
            Group().groupBetween = true;
            ++s.wordPos;
        }
        ++s.wordPos;
        return Step::Next;
    }

    Step Lookahead()
    {
        const int at = FindTinctureAfter(s.wordPos);
        if (at >= 0)
            Tincture() = Sub1At(at);
        ++s.wordPos;
        return Difference();
    }

    Step Difference()
    {
        const ChargeGroup* previous = Previous();
        if (Is(0, "for") && Is(1, "difference") && !(previous && previous->groupCharged) &&
            Group().groupName != "label") {
            Group().groupInOrdinary = true;
            Group().groupInOrdinaryCode = kPartitionChief;
            if (Tincture() == -1)
                Tincture() = 0;
        }
        if (!Commit())
            return Step::Stop;
        ++s.wordPos;
        if (AtEnd()) {
            if (Tincture() != 0)
                Commit();
            return Step::Stop;
        }
        return Step::Next;
    }
};

} // namespace

void ResetChargeGroups(ChargeState& s)
{
    s.groups.fill(ChargeGroup{});
    s.groupCount.fill(0);
    s.groupTincture.fill(-1);
    s.groupLine.fill(-1);
    s.groupSecondTincture.fill(-1);
    s.bendwise = false;
    s.pictureCount = 0;
    s.placedCount = 0;
    s.placedGroup.fill(-1);
}

void ParseCharges(ChargeState& s)
{
    s.groupIndex = 0;
    s.ordinaryModifier = 0;
    ResetChargeGroups(s);
    s.committedGroups.clear();
    s.paintedCopies.clear();
    // The quarters of marshalled arms add to the record of the whole arms, which the draw driver
    // starts afresh.
    if (s.marshalMode == 0)
        s.pictures.paintedPictures.clear();
    ChargeParser(s).Run();
}
