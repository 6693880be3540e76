/*
 * Checks the castle's tank: how much weight it accepts, how money is added and taken, and how gold
 * shows as a stack of pieces at the captain's slot. Money comes in through the castle's
 * AddResource and AddExtra, and the tank answers with UpdateResources. Fill and money are
 * separate: a payment leaves the fill alone, while a reset, or taking the last money, clears it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "AbsorbWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using absorbtest::AbsorbWorld;
using game::CurrencyCost;

// One call of CheckingCapacityInTank with the state before and after. The limit is size; the
// tank's TankCapacity holds the current fill, not the limit.
struct CapacityCase {
    float size;
    int32_t fillBefore;
    int weight;
    bool accepted;
    int32_t fillAfter;
    int overflows;
};

TEST(TankCapacity, AcceptsWhatFitsAndSignalsWhenItIsFull) {
    const CapacityCase cases[] = {
        {10.0f, 8, 2, true, 10, 1},    // fills exactly: full
        {10.0f, 10, 1, false, 10, 1},  // no room: refused
        {10.0f, 10, 0, true, 10, 1},   // weightless, but the tank is full again
        {10.0f, 3, 0, true, 3, 0},    {10.0f, 0, 11, false, 0, 1},
        {10.5f, 9, 1, true, 10, 1},  // a fractional size is full once no whole unit fits
        {10.5f, 10, 1, false, 10, 1}, {10.5f, 8, 1, true, 9, 0},
        {0.5f, 0, 1, false, 0, 1},    {10.0f, 2, -3, true, 2, 0},  // a negative weight never makes room
    };
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " fill " << c.fillBefore << " weight " << c.weight);
        AbsorbWorld w(c.size);
        w.AddCastle();
        int overflows = 0;
        w.tank->OnTankOverflow.Add([&] { ++overflows; });
        w.tank->TankCapacity = c.fillBefore;
        // The call is not a pure check: when it accepts, it also adds the weight to the fill. A
        // refusal leaves the fill as it was but still signals overflow, as with 11 offered to an
        // empty tank of 10.
        EXPECT_EQ(w.tank->CheckingCapacityInTank(c.weight), c.accepted);
        EXPECT_EQ(w.tank->TankCapacity, c.fillAfter);
        EXPECT_EQ(overflows, c.overflows);
    }
}

// Payments add each part, a negative one debiting down to nothing at most (a Gold extra of -2.9
// takes 2), nothing wraps at the top, and every payment announces the money and the fill.
TEST(TankMoney, PaymentsAddDebitsTakeNeverBelowNothingAndNothingWraps) {
    AbsorbWorld w;
    w.AddCastle();
    std::vector<std::pair<CurrencyCost, int32_t>> updates;
    w.tank->UpdateResources.Add([&](const CurrencyCost& c, int32_t fill) { updates.emplace_back(c, fill); });
    // A fill of 4 that comes back in each update shows that payments do not touch it.
    w.tank->TankCapacity = 4;

    w.castle->AddResource({5, 2, 1});
    w.castle->AddExtra(-2.9f, game::BonusType::Gold);
    // From {3, 2, 1} this gives {2, 0, 8}: the rubies stop at 0 instead of -3, and the other parts
    // are added as usual.
    w.castle->AddResource({-1, -5, 7});
    w.castle->AddResource({std::numeric_limits<int32_t>::max(), 0, 0});

    ASSERT_EQ(updates.size(), 4u);
    EXPECT_EQ(updates[0], std::make_pair(CurrencyCost(5, 2, 1), 4));
    EXPECT_EQ(updates[1], std::make_pair(CurrencyCost(3, 2, 1), 4));
    EXPECT_EQ(updates[2], std::make_pair(CurrencyCost(2, 0, 8), 4));
    // 2 gold plus the largest int32 stays at that largest value.
    EXPECT_EQ(w.tank->AvailableCurrency(), CurrencyCost(std::numeric_limits<int32_t>::max(), 0, 8));
}

// Only the 15 gold make pieces, not the 3 rubies. Pieces rise by 0.5 each up to index 10, so piece
// 3 sits at 1.5 and pieces 10 to 14 all sit at 5.0.
TEST(TankStack, FifteenPiecesStepUpTenTimesAndComeOffTopFirst) {
    AbsorbWorld w;
    w.AddCastle();
    w.tank->gold = engine::Prefab("GoldPiece", [](engine::GameObject&) {});
    w.castle->AddResource({15, 3, 0});
    ASSERT_EQ(w.tank->resource.size(), 15u);
    engine::GameObject* slot = w.body->slot_Captain.Get();
    for (size_t i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.tank->resource[i]->transform()->parent(), slot->transform());
        EXPECT_FLOAT_EQ(w.tank->resource[i]->transform()->localPosition().y, 0.5f * float(std::min<size_t>(i, 10)));
    }
    EXPECT_FLOAT_EQ(w.tank->lastPos.y, 5.0f);

    const engine::Vector3 slotAt = slot->transform()->position();
    for (int i = 14; i >= 0; --i) {
        SCOPED_TRACE(i);
        // GetLastItem removes the top piece and returns its world position, so the loop must run
        // from the top index down.
        EXPECT_FLOAT_EQ(w.tank->GetLastItem().y, slotAt.y + 0.5f * float(std::min(i, 10)));
    }
    EXPECT_TRUE(w.tank->resource.empty());
    EXPECT_FLOAT_EQ(w.tank->lastPos.y, 0.0f);
    // On an empty stack it returns the slot's own position.
    EXPECT_FLOAT_EQ(w.tank->GetLastItem().y, slotAt.y);
    // The child count is read after a frame, while the list and lastPos are already checked before
    // it.
    w.world.Frame();
    EXPECT_EQ(slot->transform()->childCount(), 0);
}

TEST(TankStack, AHugePaymentMakesAHundredPiecesAndCountsTheRestOnTop) {
    AbsorbWorld w;
    w.AddCastle();
    w.castle->AddResource({150, 0, 0});
    w.castle->AddResource({std::numeric_limits<int32_t>::max(), 0, 0});
    EXPECT_EQ(w.tank->resource.size(), size_t(game::ResourceAssemblyVisualizer::kMaxPieceObjects));
    EXPECT_FLOAT_EQ(w.tank->lastPos.y, 5.0f);
    // The reset must also forget pieces that were counted without an object, or the 150 calls
    // below would not end at the slot.
    w.tank->ResetCurrency();
    w.castle->AddResource({150, 0, 0});

    const float slotY = w.body->slot_Captain->transform()->position().y;
    for (int i = 149; i >= 0; --i) {
        SCOPED_TRACE(i);
        // Calls beyond the number of real objects still count down, at the full height of 5.0.
        EXPECT_FLOAT_EQ(w.tank->GetLastItem().y, slotY + 0.5f * float(std::min(i, 10)));
    }
    EXPECT_TRUE(w.tank->resource.empty());
}

TEST(TankStack, HiddenStackOrNoPieceTemplateShowsNothing) {
    // The first pass hides the stack with animate off; the second turns it on but takes the piece
    // template away. The money is kept in both.
    for (bool animate : {false, true}) {
        AbsorbWorld w;
        w.AddCastle();
        w.tank->animate = animate;
        if (animate) w.tank->gold = engine::Prefab();
        w.castle->AddResource({4, 0, 0});
        EXPECT_TRUE(w.tank->resource.empty());
        EXPECT_EQ(w.tank->AvailableCurrency(), CurrencyCost(4, 0, 0));
        EXPECT_EQ(w.tank->GetLastItem(), w.body->slot_Captain->transform()->position());
    }
}

TEST(TankEmptying, ResetClearsMoneyFillAndStack) {
    AbsorbWorld w;
    w.AddCastle();
    w.castle->AddResource({6, 1, 0});
    w.tank->TankCapacity = 7;
    std::vector<std::pair<CurrencyCost, int32_t>> updates;
    // Subscribed after the payment, so the one recorded update belongs to the reset.
    w.tank->UpdateResources.Add([&](const CurrencyCost& c, int32_t fill) { updates.emplace_back(c, fill); });

    w.tank->ResetCurrency();
    w.world.Frame();

    EXPECT_EQ(w.tank->AvailableCurrency(), CurrencyCost());
    EXPECT_EQ(w.tank->TankCapacity, 0);
    EXPECT_TRUE(w.tank->resource.empty());
    EXPECT_FLOAT_EQ(w.tank->lastPos.y, 0.0f);
    EXPECT_EQ(w.body->slot_Captain->transform()->childCount(), 0);
    EXPECT_EQ(updates, (std::vector<std::pair<CurrencyCost, int32_t>>{{CurrencyCost(), 0}}));
}

TEST(TankEmptying, TakingGivesAtMostWhatIsCarriedAndAnEmptiedTankHasRoomAgain) {
    struct Case {
        CurrencyCost carried;
        CurrencyCost wanted;
        CurrencyCost taken;
        // The fill goes to 0 only when no money is left: taking all 3 gold from {3, 2, 0} leaves 2
        // rubies and a fill of 6.
        int32_t fillAfter;
    };
    const Case cases[] = {
        {{10, 0, 0}, {4, 0, 0}, {4, 0, 0}, 6},
        {{3, 2, 0}, {9, 0, 0}, {3, 0, 0}, 6},
        {{3, 0, 0}, {9, 0, 0}, {3, 0, 0}, 0},
        {{3, 0, 0}, {-5, 0, 0}, {0, 0, 0}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.carried << " less " << c.wanted);
        AbsorbWorld w;
        w.AddCastle();
        w.castle->AddResource(c.carried);
        w.tank->TankCapacity = 6;
        // A negative request takes nothing, so it cannot be used to add money.
        EXPECT_EQ(w.tank->TakeResources(c.wanted), c.taken);
        EXPECT_EQ(w.tank->AvailableCurrency(), c.carried - c.taken);
        EXPECT_EQ(w.tank->TankCapacity, c.fillAfter);
    }
}

}  // namespace
