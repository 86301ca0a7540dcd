/*
 * Feeds pointer input to the interface frame by frame and checks which element hears which event,
 * and in what order. Probes placed on elements write what they hear into one journal owned by the
 * fixture, so the order between different elements can be compared as well. A typical test lays
 * out elements, runs a frame so that they are in place, moves or presses the pointer, and then
 * takes the journal. Further tests cover world-space canvases, the safe area and the handing of
 * the draw list to the renderer.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/camera/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using Lines = std::vector<std::string>;
using pelorin::testing::UiFixture;

/// Writes every pointer event it hears to a shared journal as "<entity>.<Event>".
class PointerProbe : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IDragHandler {
 public:
  explicit PointerProbe(Lines& journal) : _journal(journal) {}
  void OnPointerDown(const PointerEventData&) override { Note("Down"); }
  void OnPointerUp(const PointerEventData&) override { Note("Up"); }
  void OnPointerClick(const PointerEventData& d) override {
    Note("Click");
    if (destroyOnClick) GetEngine().DestroyNow(GetEntity());
    lastClick = d;
  }
  void OnPointerEnter(const PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(const PointerEventData&) override { Note("Exit"); }
  void OnDrag(const PointerEventData& d) override {
    Note("Drag");
    lastDrag = d;
  }
  bool destroyOnClick = false;
  PointerEventData lastClick, lastDrag;

 private:
  // Names the entity as well as the event, so that one journal can tell several probes apart, as
  // in "left.Exit" followed by "right.Enter".
  void Note(const char* what) { _journal.push_back(GetEntity().GetName() + "." + what); }
  Lines& _journal;
};

class EventSystemTest : public UiFixture {
 protected:
  // The image gives the pointer something to hit and the probe beside it on the same entity hears
  // the events. A parent places the element inside another one, with its position measured from
  // there.
  PointerProbe& Probed(const std::string& name, Vector2 position, Vector2 size, Entity* parent = nullptr) {
    Image& image = Box(name, position, size, parent);
    return image.GetEntity().AddComponent<PointerProbe>(journal);
  }
  // Empties the journal while returning it, so each check sees just the events since the previous
  // one.
  Lines Take() { return std::exchange(journal, {}); }
  void Move(Vector2 p) {
    world.PointerMove(p);
    world.Frame();
  }
  // Press and release get a frame each, unlike the test below that puts both into one frame.
  void Tap(Vector2 p) {
    world.PointerDown(p);
    world.Frame();
    world.PointerUp(p);
    world.Frame();
  }

  Lines journal;
};

TEST_F(EventSystemTest, PressAndReleaseOverAnElementClicksIt) {
  Probed("play", {0, 0}, {200, 100});
  world.Frame();
  Tap(CenterPlus({10, 10}));
  EXPECT_EQ(Take(), (Lines{"play.Enter", "play.Down", "play.Up", "play.Click"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereEndsThePressWithoutAClick) {
  Probed("play", {0, 0}, {200, 100});
  world.Frame();
  world.PointerDown(CenterPlus({0, 0}));
  world.Frame();
  // The element ends 100 units from its centre, so 300 is well outside. The press still belongs to
  // it: it goes on hearing Drag and Up after its Exit, but no Click.
  world.PointerMove(CenterPlus({300, 0}));
  world.Frame();
  world.PointerUp(CenterPlus({300, 0}));
  world.Frame();
  EXPECT_EQ(Take(), (Lines{"play.Enter", "play.Down", "play.Exit", "play.Drag", "play.Up"}));
}

TEST_F(EventSystemTest, PressAndReleaseInOneFrameStillClicks) {
  Probed("play", {0, 0}, {200, 100});
  world.Frame();
  world.PointerDown(CenterPlus({0, 0}));
  // Queued before any frame has run, so both changes reach the interface together and neither may
  // swallow the other.
  world.PointerUp(CenterPlus({0, 0}));
  world.Frame();
  EXPECT_EQ(Take(), (Lines{"play.Enter", "play.Down", "play.Up", "play.Click"}));
}

TEST_F(EventSystemTest, TheTopmostRaycastTargetTakesThePointer) {
  Probed("below", {0, 0}, {200, 200});
  PointerProbe& above = Probed("above", {0, 0}, {100, 100});
  world.Frame();

  Tap(CenterPlus({0, 0}));
  EXPECT_EQ(Take(), (Lines{"above.Enter", "above.Down", "above.Up", "above.Click"}));
  // The upper element reaches 50 units from the centre and the lower one 100, so 80 falls between
  // their edges.
  Move(CenterPlus({80, 80}));  // outside the top one, inside the one below
  EXPECT_EQ(Take(), (Lines{"above.Exit", "below.Enter"}));

  // Not a raycast target, or in a group that lets rays through: the pointer reaches what lies below.
  auto& image = *above.GetEntity().GetComponent<Image>();
  image.SetRaycastTarget(false);
  // The pointer was already over the lower element, and the upper one no longer counts, so this
  // move adds no Enter to the journal.
  Move(CenterPlus({0, 0}));
  Tap(CenterPlus({0, 0}));
  EXPECT_EQ(Take(), (Lines{"below.Down", "below.Up", "below.Click"}));
  image.SetRaycastTarget(true);
  // The image became a raycast target again just before, which leaves the group as the sole reason
  // for the pointer to pass through. No frame ran in between, so the upper element never hears an
  // Enter.
  above.GetEntity().AddComponent<CanvasGroup>().SetBlockingRaycasts(false);
  Tap(CenterPlus({0, 0}));
  EXPECT_EQ(Take(), (Lines{"below.Down", "below.Up", "below.Click"}));
}

TEST_F(EventSystemTest, ACanvasSortedAboveBlocksOneCreatedLater) {
  Entity& popupCanvas = world.Create("Popups");
  // The button below is created later and on another canvas. Were creation order to decide, it
  // would lie on top and take the tap.
  popupCanvas.AddComponent<Canvas>().SetSortingOrder(10);
  Entity& popup = world.Create("popup", popupCanvas);
  popup.AddComponent<RectTransform>().SetSizeDelta({400, 400});
  popup.AddComponent<Image>();
  popup.AddComponent<PointerProbe>(journal);
  Probed("button", {0, 0}, {100, 100});
  world.Frame();
  Tap(CenterPlus({0, 0}));
  EXPECT_EQ(Take(), (Lines{"popup.Enter", "popup.Down", "popup.Up", "popup.Click"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerThroughTheHierarchy) {
  PointerProbe& panel = Probed("panel", {0, 0}, {400, 400});
  // Measured from the panel's centre, this child spans x from -150 to -50 and its sibling from 50
  // to 150, both with y from -50 to 50. The panel itself reaches 200 each way, which leaves room
  // to point at it alone.
  Probed("left", {-100, 0}, {100, 100}, &panel.GetEntity());
  Probed("right", {100, 0}, {100, 100}, &panel.GetEntity());
  world.Frame();

  Move(CenterPlus({0, 150}));  // the panel only
  EXPECT_EQ(Take(), (Lines{"panel.Enter"}));
  Move(CenterPlus({-100, 0}));  // into a child: the panel stays entered
  EXPECT_EQ(Take(), (Lines{"left.Enter"}));
  Move(CenterPlus({-110, 10}));  // moving inside the same element says nothing
  EXPECT_EQ(Take(), Lines{});
  // Jumps from one child to the other within one frame. Their common parent stays entered, so it
  // must report neither an Exit nor a second Enter.
  Move(CenterPlus({100, 0}));
  EXPECT_EQ(Take(), (Lines{"left.Exit", "right.Enter"}));
  // Both levels are left at once, and the child reports its Exit before its parent.
  Move(CenterPlus({500, 0}));  // off everything
  EXPECT_EQ(Take(), (Lines{"right.Exit", "panel.Exit"}));
}

TEST_F(EventSystemTest, AnElementWithoutHandlersPassesEventsToItsNearestHandlingAncestor) {
  PointerProbe& button = Probed("button", {0, 0}, {300, 120});
  Box("caption", {0, 0}, {200, 60}, &button.GetEntity());  // a label drawn over the button
  world.Frame();
  Tap(CenterPlus({0, 0}));
  EXPECT_EQ(Take(), (Lines{"button.Enter", "button.Down", "button.Up", "button.Click"}));
  // Selection follows the handling ancestor too, whereas the raycast still returns the element
  // that was actually hit.
  EXPECT_EQ(ui.Events().GetSelected().Get(), &button.GetEntity());
  EXPECT_EQ(ui.Raycast(CenterPlus({0, 0}))->GetEntity().GetName(), "caption");
}

TEST_F(EventSystemTest, ReportsWhetherThePointerIsOverAnElement) {
  Image& image = Box("hud", {0, 0}, {100, 100});
  world.Frame();
  // The box ends 50 units from its centre: 49 is just inside and 60 outside. The last row points
  // at the middle again, but with the image no longer a raycast target.
  const struct {
    Vector2 at;
    bool raycastTarget;
    bool over;
  } cases[] = {{CenterPlus({0, 0}), true, true},
               {CenterPlus({49, -49}), true, true},
               {CenterPlus({60, 0}), true, false},
               {CenterPlus({0, 0}), false, false}};
  for (const auto& c : cases) {
    image.SetRaycastTarget(c.raycastTarget);
    Move(c.at);
    EXPECT_EQ(ui.IsPointerOverElement(), c.over) << c.at.x << "," << c.at.y << " target " << c.raycastTarget;
  }
}

TEST_F(EventSystemTest, DragReportsPositionsAndAHandlerMayDestroyItsOwnElement) {
  PointerProbe& probe = Probed("knob", {0, 0}, {100, 100});
  world.Frame();
  world.PointerDown(CenterPlus({0, 0}));
  world.Frame();
  Move(CenterPlus({20, 5}));
  EXPECT_EQ(probe.lastDrag.position, CenterPlus({20, 5}));
  EXPECT_EQ(probe.lastDrag.pressPosition, CenterPlus({0, 0}));
  // The pointer went from the press to here in a single move, so the delta of that frame equals
  // the whole distance from the press position.
  EXPECT_EQ(probe.lastDrag.delta, Vector2(20, 5));

  probe.destroyOnClick = true;
  // Still inside the knob, which ends 50 units from its centre, so the drag before it does not
  // prevent the click. The probe then destroys its entity from within the handler.
  world.PointerUp(CenterPlus({20, 5}));
  world.Frame();
  EXPECT_EQ(Take(), (Lines{"knob.Enter", "knob.Down", "knob.Drag", "knob.Up", "knob.Click"}));
  // The destroyed element must hear nothing more, not even an Exit for the pointer that was over
  // it.
  Move(CenterPlus({300, 0}));
  Tap(CenterPlus({0, 0}));
  EXPECT_EQ(Take(), Lines{});
  EXPECT_FALSE(ui.IsPointerOverElement());
}

TEST_F(EventSystemTest, WorldCanvasesAreHitThroughTheCameraProjection) {
  Entity& bar = world.Create("Sign");
  bar.AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::WorldSpace);
  bar.GetComponent<RectTransform>()->SetSizeDelta({200, 100});
  // Turns the 200 by 100 rect into a sign of 2 by 1 world units.
  bar.GetTransform().SetLocalScale(Vector3(0.01f));
  bar.AddComponent<Image>();
  bar.AddComponent<PointerProbe>(journal);
  world.Frame();
  Move({500, 500});
  EXPECT_FALSE(ui.IsPointerOverElement()) << "no camera projection given";

  // A camera looking down -z from afar with 100 pixels per world unit, centred on (500, 500).
  ui.SetWorldToScreen(
      [](const Vector3& p) -> std::optional<Vector2> { return Vector2(500 + p.x * 100, 500 + p.y * 100); });
  // At 100 pixels per unit the sign covers x from 400 to 600 and y from 450 to 550. This point
  // lies just inside, and the next one is 10 pixels past its right edge.
  Move({590, 540});
  EXPECT_TRUE(ui.IsPointerOverElement());
  Move({610, 500});
  EXPECT_FALSE(ui.IsPointerOverElement());
  EXPECT_EQ(Take(), (Lines{"Sign.Enter", "Sign.Exit"}));

  // A projection that yields no point must count as a miss, even at the position where the sign's
  // centre was before.
  ui.SetWorldToScreen([](const Vector3&) -> std::optional<Vector2> { return std::nullopt; });  // behind the camera
  Move({500, 500});
  EXPECT_FALSE(ui.IsPointerOverElement());
}

TEST_F(EventSystemTest, SafeAreaIsTheFullScreenUntilSet) {
  SetScreen({1080, 2340});
  world.Frame();
  EXPECT_EQ(ui.GetSafeArea(), (Rect{{0, 0}, {1080, 2340}}));
  // Takes 90 units off the height, so that the reset below has a visible difference to undo.
  ui.SetSafeArea({{0, 0}, {1080, 2250}});
  EXPECT_EQ(ui.GetSafeArea().Height(), 2250);
  ui.ResetSafeArea();
  EXPECT_EQ(ui.GetSafeArea().Height(), 2340);
}

TEST_F(EventSystemTest, WithoutAProjectionGivenTheMainCameraPlacesWorldCanvases) {
  Entity& eye = world.Create("Main Camera");
  // The tag marks this camera as the main one, and no projection is set in this test, so the sign
  // can be hit solely through the camera.
  eye.SetTag(Camera::kMainCameraTag);
  eye.AddComponent<Camera>();
  eye.GetTransform().SetPosition({0, 0, -10});
  eye.GetTransform().LookAt({0, 0, 0});
  Entity& sign = world.Create("Sign");
  sign.AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::WorldSpace);
  sign.GetComponent<RectTransform>()->SetSizeDelta({200, 100});
  sign.GetTransform().SetLocalScale(Vector3(0.01f));
  sign.AddComponent<Image>();
  world.Frame();
  Move({540, 960});  // the middle of the screen looks at the sign's centre
  EXPECT_TRUE(ui.IsPointerOverElement());
  // Far above the centre, while the sign reaches just half a unit above its own centre, seen from
  // ten units away.
  Move({540, 1800});
  EXPECT_FALSE(ui.IsPointerOverElement());
  // The camera stands at z = -10, so looking towards z = -20 puts the sign at the origin directly
  // behind it.
  eye.GetTransform().LookAt({0, 0, -20});  // turned away: the sign is behind the camera
  Move({540, 960});
  EXPECT_FALSE(ui.IsPointerOverElement());
}

TEST_F(EventSystemTest, TheDrawListIsHandedToTheRenderer) {
  auto backend = std::make_unique<NullRenderBackend>();
  // Taken before the pointer is moved into the renderer, because the local pointer is empty
  // afterwards while the backend itself lives on.
  NullRenderBackend& null = *backend;
  world.engine.AddModule<Renderer>(std::move(backend));
  Box("a", {0, 0}, {10, 10});
  Box("b", {20, 0}, {10, 10});
  world.Frame();
  EXPECT_EQ(null.InterfaceQuads(), 2u);
}

}  // namespace
}  // namespace pelorin::testing
