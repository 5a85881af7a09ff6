// ArrangeOnOrdinary: charges laid on an ordinary, or in its direction or area (in bend, in
// chief, in base). The chief and the low position have rules of their own.
#include "charges/arrangements.h"

#include <array>
#include <span>

#include "charges/arrangement_tables.h"
#include "charges/charge_copy.h"
#include "charges/charge_state.h"
#include "charges/field_positions.h"
#include "charges/repeated_names.h"
#include "raster/draw_partition.h"
#include "raster/repeated_ordinaries.h"

namespace {

// The code of the low position on the shield (in base); no shape is drawn for it.
inline constexpr int kInBase = 17;

struct Group {
    int g;
    int count;
    bool inOrdinary;
    const std::string& name;
};

Group Current(const ChargeState& s)
{
    const auto g = std::size_t(s.groupIndex);
    return {s.groupIndex, s.groupCount[g], s.groups[g].groupInOrdinary, s.groups[g].groupName};
}

bool Charged(const ChargeState& s, int g) { return g >= 0 && s.groups[std::size_t(g)].groupCharged; }

void PaintOne(ChargeState& s, Term x, Term y, float scale)
{
    PaintLayout(s, Spots(scale, {{x, y}}));
}

void OnFess(ChargeState& s, const Group& group)
{
    if (group.name == "bars") {
        DrawBars(s, RepeatedMode::OnFess);
        return;
    }
    if (IsPalletsName(group.name)) {
        DrawPallets(s, RepeatedMode::OnFess);
        return;
    }
    const float scale = group.inOrdinary ? 1.0f : 0.7f;
    if (group.count == 1) {
        PaintOne(s, F(2), F(2), scale);
    } else if (group.count == 2) {
        const bool mirrored = s.groupLine[std::size_t(group.g)] == kLineFirstMirrored;
        PaintLayout(s, Spots(0, {{F(4), F(2)}, {R(4), F(2)}}), mirrored ? 0.7f : scale, true);
    } else if (group.count >= 3) {
        s.placeY = s.halfHeight;
        DrawChargeRow(s, group.count, 0);
    }
}

// Four or more copies down a bend (or a bend sinister), evenly from one end of it to the other,
// each as large as their spacing allows: three on a bend stand about 156 pixels apart at 0.65.
void AlongBend(ChargeState& s, int n, bool sinister)
{
    const int W = s.shieldWidth, H = s.shieldHeight;
    const int x0 = W / 6, y0 = H / 6, dx = W - 2 * (W / 6), dy = H - 2 * (H / 6);
    s.placeScale = 1.7f / float(n - 1);
    for (int i = 0; i < n; ++i) {
        const int x = x0 + i * dx / (n - 1);
        s.placeX = sinister ? W - x : x;
        s.placeY = y0 + i * dy / (n - 1);
        DrawChargeCopy(s);
    }
}

// A column of n copies down a pale, spaced like a row.
void OnPale(ChargeState& s, int n)
{
    const int h = s.shieldHeight / (n + 1);
    const int q = h / 4;
    const int step = h + q / (n - 2) + n - 2;
    s.placeScale = 1.1f - 0.1f * float(n);
    s.placeX = s.halfWidth;
    for (int i = 0; i < n; ++i) {
        s.placeY = h - q + i * step;
        DrawChargeCopy(s);
    }
}

void OnSaltire(ChargeState& s, const Group& group)
{
    // Two charges in saltire cross at the centre: one turned in bend, the other mirrored into
    // bend sinister.
    if (group.count == 2 && group.inOrdinary) {
        s.bendwise = true;
        s.placeScale = 2.1f;
        s.placeX = s.shieldWidth / 2;
        s.placeY = s.shieldHeight / 2;
        for (const bool mirrored : {false, true}) {
            s.mirrorCharge = mirrored;
            DrawChargeCopy(s);
        }
        s.mirrorCharge = false;
        s.bendwise = false;
        return;
    }
    const float scale = group.g == 0 || group.inOrdinary ? 0.9f : 0.5f;
    if (group.count == 5)
        PaintOne(s, F(2), F(2), 0.9f);
    if (group.count == 4 || group.count == 5)
        PaintLayout(s, kOnSaltireFour, scale);
    else if (const auto layout = FindLayout(kOnOrdinary, kPartitionSaltire, group.count))
        PaintLayout(s, *layout);
}

void InChief(ChargeState& s, const Group& group)
{
    const int W = s.shieldWidth, H = s.shieldHeight;
    const int n = group.count;
    const int g = group.g;
    // Bars and pallets in the chief are strokes across it, however the copies of pictures
    // would stand there.
    const bool strokes = group.name == "bars" || IsPalletsName(group.name);
    // On a field divided per bend (or the like) the chief's charges stand to the right.
    if (s.fieldDivision == kPartitionBend && !strokes) {
        if (n == 1) {
            PaintOne(s, R(4), F(4), 1.0f);
            return;
        }
        if (n == 2) {
            PaintLayout(s, Spots(1.0f, {{R(2) + 10, F(5)}, {R(5), F(2) - 10}}), 0, true);
            return;
        }
    }
    if (g == 0)
        s.fieldDivision = 0;
    if (group.name == "bars") {
        DrawBars(s, RepeatedMode::InChief);
        return;
    }
    if (IsPalletsName(group.name)) {
        DrawPallets(s, RepeatedMode::InChief);
        return;
    }
    if (s.fieldDivision == kPartitionFess && n == 1) {
        PaintOne(s, F(2), F(4), 1.0f);
        return;
    }
    // On a chief per pale, "a fleur de lis and a lion": one charge in each half, dexter first.
    const auto perPaleAt = [&s](int k) { return k >= 0 && s.groups[std::size_t(k)].groupPerPale; };
    if (n == 1 && (perPaleAt(g - 1) || (perPaleAt(g - 2) && s.groupCount[std::size_t(g - 1)] == 1))) {
        PaintOne(s, perPaleAt(g - 1) ? F(4) : R(4), P((H / 5) / 2 - 8), 0.4f);
        return;
    }
    int y = H / 4 - 15;
    float scale = 0.6f;
    const bool small = group.inOrdinary || Charged(s, g - 1) ||
                       (s.groups[std::size_t(g)].groupBetween && Charged(s, g - 2));
    if (small) {
        y = (H / 5) / 2 - 8;
        scale = 0.4f;
    }
    const bool plainChief = s.fieldDivision == kPartitionFess || s.lastDrawn == kPartitionChevronels ||
                            s.lastDrawn == kPartitionChevron || s.lastDrawn == kPartitionFess;
    if (plainChief && n == 2) {
        const int pairY = H / 4 - 15 + (s.lastDrawn == kPartitionChevron ? 20 : 0);
        s.placeScale = 1.0f;
        s.placeY = pairY;
        for (int i = 0; i < 2; ++i) {
            s.placeX = (1 + 2 * i) * (W / 4);
            DrawChargeCopy(s);
        }
        return;
    }
    if (plainChief) {
        y = H / 4 - 15;
        scale = n < 4 ? 0.8f : 0.5f;
    }
    if (s.lastDrawn == -1 && g == 0) {
        y = H / 4;
        scale = 1.0f - 0.1f * float(n);
    }
    if (s.fieldDivision == -1 && s.lastDrawn == -1 && g == 1)
        y = (H / 5) / 2;
    s.placeY = y;
    if (n >= 3) {
        DrawChargeRow(s, n, scale);
        return;
    }
    const int c = W / (n + 1);
    s.placeScale = scale;
    const int line = s.groupLine[std::size_t(g)];
    for (int i = 0; i < n; ++i) {
        s.placeX = (i + 1) * c;
        s.mirrorCharge = n == 2 && ((i == 0 && line == kLineFirstMirrored) || (i == 1 && line == kLineSecondMirrored));
        DrawChargeCopy(s);
        s.mirrorCharge = false;
    }
}

void InBase(ChargeState& s, const Group& group)
{
    const int W = s.shieldWidth, H = s.shieldHeight;
    const int n = group.count;
    if (s.lastDrawn == kPartitionBend) {
        PaintOne(s, F(4) + 10, R(3), 1.0f);
        return;
    }
    int y = H - H / 4 + 15;
    if (s.fieldDivision == kPartitionFess || s.fieldDivision == kPartitionChevron)
        y -= 10;
    if (s.lastDrawn == -1 && group.g == 0)
        y = H - H / 3;
    s.placeY = y;
    if (n == 1) {
        s.placeScale = 0.9f;
        s.placeX = W / 2;
        DrawChargeCopy(s);
    } else if (n == 2) {
        s.placeScale = 1.0f;
        for (int i = 0; i < 2; ++i) {
            s.placeX = W / 4 + i * 2 * (W / 4);
            DrawChargeCopy(s);
        }
    } else if (n >= 3) {
        DrawChargeRow(s, n, 0);
    }
}

// Six, ten or fifteen charges in pile stand in rows shortening to one at the point (3 2 1,
// 4 3 2 1, 5 4 3 2 1); fewer have the catalogue's places.
bool InPile(ChargeState& s, int count)
{
    static constexpr std::array<int, 5> kRows = {5, 4, 3, 2, 1};
    for (std::size_t longest = 3; longest <= kRows.size(); ++longest) {
        if (count == int(longest * (longest + 1) / 2)) {
            PaintRows(s, std::span(kRows).last(longest));
            return true;
        }
    }
    return false;
}

void Arrange(ChargeState& s, const Group& group)
{
    const int code = s.partition;
    switch (code) {
    case kPartitionFess:
        OnFess(s, group);
        return;
    case kPartitionBend:
    case kPartitionBendSinister:
        if (group.count == 1) {
            PaintOne(s, F(2), F(2), group.inOrdinary ? 1.0f : 0.75f);
            return;
        }
        if (group.count >= 4) {
            AlongBend(s, group.count, code == kPartitionBendSinister);
            return;
        }
        break;
    case kPartitionPale:
        // One charge "in pale" is a free charge set upright, not one laid on a pale's width.
        if (group.count == 1 && group.inOrdinary) {
            ArrangeSingle(s);
            return;
        }
        if (group.count >= 3) {
            OnPale(s, group.count);
            return;
        }
        break;
    case kPartitionChevron:
        if (group.count == 2) {
            PaintLayout(s, *FindLayout(kOnOrdinary, kPartitionChevron, 2), 0, true);
            return;
        }
        break;
    case kPartitionSaltire:
        OnSaltire(s, group);
        return;
    case kPartitionChief:
        InChief(s, group);
        return;
    case kPartitionOrle:
        ArrangeInOrle(s);
        return;
    case kPartitionPile:
        if (InPile(s, group.count))
            return;
        break;
    case kInBase:
        InBase(s, group);
        return;
    default:
        if (const auto layout = FieldPositionLayout(code, group.count)) {
            PaintLayout(s, *layout);
            return;
        }
        break;
    }
    if (const auto layout = FindLayout(kOnOrdinary, code, group.count))
        PaintLayout(s, *layout);
}

} // namespace

void ArrangeOnOrdinary(ChargeState& s)
{
    s.bendwise = s.partition == kPartitionBend;
    Arrange(s, Current(s));
    s.bendwise = false;
}
