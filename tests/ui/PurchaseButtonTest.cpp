/*
 * Checks a buy button that shows its cost and can be pressed only while the saved money covers it.
 * The tests change the cost on the button or the money in the shared progression database, then
 * read back the label, the interactivity and the alpha of both texts. The last test sends real
 * pointer input to see whether a click comes through.
 */
#include <gtest/gtest.h>

#include "core/GameProgressionDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "framework/CommonLazyFacade.h"
#include "support/Testing.h"
#include "ui/PurchaseButton.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::UiFixture;

/// A buy button with a price label and a caption beside it that dims with it.
class PurchaseButtonTest : public UiFixture {
 protected:
  PurchaseButtonTest() {
    Image& face = Box("Buy", {0, 0}, {300, 120});
    price = &Element("Price", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 60}, &face.GetEntity())
                 .AddComponent<Text>();
    // Created without the button as its parent, so it dims only because it is listed in
    // otherActivityAssociatedLabels, whereas the price lies inside the button's own hierarchy.
    caption = &Element("Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {200, 60}).AddComponent<Text>();
    button = &face.GetEntity().AddComponent<PurchaseButton>();
    // Disabled while the labels and the alpha are assigned, so that the enabling below runs with
    // all of them in place.
    button->SetEnabled(false);
    button->priceLabel = price;
    button->otherActivityAssociatedLabels = {caption};
    button->_disabledAlpha = 0.5f;
    button->SetEnabled(true);
  }
  TrackableValue<float>& Money() { return CommonLazyFacade::_db()->Money; }

  Text* price = nullptr;
  Text* caption = nullptr;
  PurchaseButton* button = nullptr;
};

TEST_F(PurchaseButtonTest, ThePriceIsShownRoundedWithTheMoneySign) {
  struct Case {
    float cost;
    const char* shown;
  } cases[] = {{149.6f, "150$"}, {20.0f, "20$"}, {2.5f, "2$"}, {3.5f, "4$"}, {0.0f, "0$"}};
  // Halves go to the even neighbour: 2.5 shows as 2 and 3.5 as 4. Only the text is rounded; Cost()
  // must still return the exact value, such as 149.6.
  for (const Case& c : cases) {
    button->Cost(c.cost);
    EXPECT_EQ(price->GetText(), c.shown) << c.cost;
    EXPECT_FLOAT_EQ(button->Cost(), c.cost);
  }
}

TEST_F(PurchaseButtonTest, InteractiveExactlyWhileTheMoneyCoversTheCost) {
  button->Cost(100.0f);
  struct Case {
    float money;
    bool interactive;
  } cases[] = {{100.0f, true}, {99.0f, false}, {250.0f, true}, {0.0f, false}};
  // Money equal to the cost is enough. The amounts alternate between enough and too little, so
  // each step after the first has to flip the state.
  for (const Case& c : cases) {
    Money().Value(c.money);  // heard through the money's Changed
    EXPECT_EQ(button->IsInteractive(), c.interactive) << c.money;
    const float alpha = c.interactive ? 1.0f : 0.5f;
    EXPECT_FLOAT_EQ(caption->GetAlpha(), alpha) << c.money;
    EXPECT_FLOAT_EQ(price->GetAlpha(), alpha) << c.money;  // in the button's own hierarchy
  }
}

// While the button is disabled its interactivity keeps its last value, whichever way the money
// moves; each enabling must bring it up to date without waiting for another change of the money.
TEST_F(PurchaseButtonTest, EnablingChecksTheMoneyAtOnceAndDisablingStopsFollowingIt) {
  button->SetEnabled(false);
  Money().Value(30.0f);
  button->Cost(50.0f);
  EXPECT_TRUE(button->IsInteractive());  // a disabled button does not follow the money
  button->SetEnabled(true);
  EXPECT_FALSE(button->IsInteractive());
  EXPECT_FLOAT_EQ(caption->GetAlpha(), 0.5f);

  // The opposite direction: 80 covers the cost of 50, yet the button stays greyed out until it is
  // enabled again.
  button->SetEnabled(false);
  Money().Value(80.0f);
  EXPECT_FALSE(button->IsInteractive());
  button->SetEnabled(true);
  EXPECT_TRUE(button->IsInteractive());
}

// The money stays at 60 throughout, so only the cost setter can cause these changes: 50 is
// covered, 75 is not, and 60 is covered exactly.
TEST_F(PurchaseButtonTest, ARaisedPriceCountsAgainstTheMoneyAtOnce) {
  Money().Value(60.0f);
  button->Cost(50.0f);
  EXPECT_TRUE(button->IsInteractive());
  button->Cost(75.0f);
  EXPECT_FALSE(button->IsInteractive());
  EXPECT_FLOAT_EQ(caption->GetAlpha(), 0.5f);
  button->Cost(60.0f);
  EXPECT_TRUE(button->IsInteractive());
}

TEST_F(PurchaseButtonTest, AGreyedOutPurchaseRaisesNoClick) {
  button->Cost(10.0f);
  Money().Value(5.0f);
  int clicks = 0;
  button->Clicked.AddListener([&] { ++clicks; });
  // The same tap is made twice: refused with 5 against a cost of 10, accepted with 10. The single
  // click counted therefore also proves that the tap hits the button and the listener works.
  for (float money : {5.0f, 10.0f}) {
    Money().Value(money);
    world.PointerDown(CenterPlus({0, 0}));
    world.Frame();
    world.PointerUp(CenterPlus({0, 0}));
    world.Frame();
  }
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace pelorin::testing
