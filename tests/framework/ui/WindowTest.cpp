/*
 * Opens, stacks and closes windows through a UIManager and checks which of them stay on the
 * canvas, in what order, and which are hidden. The fixture registers the templates, open() puts a
 * window on top, and shown() turns the canvas children into a short string such as "(A)BC" that
 * the tests compare. The manager is reached through Instance(), so a test that reuses names within
 * one body has to close its windows or dispose of them first.
 */
#include "engine/text/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIMessageBox.h"
#include "tests/framework/ui/UITest.h"

namespace Zumbrel {
namespace {

struct Windows : UIManager<Windows> {};

class WindowTest : public UITest {
protected:
    WindowTest() {
        windows.initialize("RootCanvas");
        // The list holds plain character pointers, so each pass builds a std::string; without it
        // "UI/" + name would not compile.
        for (const std::string name : {"A", "B", "C"})
            templates().add("UI/" + name, [](Object& root) { root.add<UIWindow>(); });
    }

    UIWindow* open(const std::string& name, bool hidesLast = true) {
        UIWindowCreateData data;
        data.lastWindowDeactive = hidesLast;
        return windows.openWindow("UI/" + name, data);
    }

    /// The windows under the canvas from back to front, with the hidden ones in brackets.
    std::string shown() const {
        std::string names;
        for (const auto& window : canvas.children()) {
            // A closed window can still be among the children, so doomed ones are left out;
            // otherwise the string would be wrong right after a close.
            if (!window->isDoomed())
                names += window->isActive() ? window->name() : "(" + window->name() + ")";
        }
        return names;
    }

    Windows& windows = Windows::Instance();
};

TEST_F(WindowTest, ClosingShowsTheWindowBelowBeforeTheCallbackRuns) {
    open("A");
    UIWindow* b = open("B");
    UIWindow* c = open("C", false);
    EXPECT_EQ(shown(), "(A)BC");
    EXPECT_EQ(c->object().size(), Vec2(720, 1280));

    c->onClickClose();
    EXPECT_EQ(windows.getLastWindow(), b);
    std::string shownInCallback;
    // The string is taken inside the callback, because one taken after onClose() could not tell
    // which came first.
    b->onClose([&] { shownInCallback = shown(); });
    EXPECT_EQ(shownInCallback, "A");
}

TEST_F(WindowTest, ACloseRemovesTheWindowThatAskedWhateverHasOpenedOverIt) {
    // Each case gives whether B hides A, whether C hides B, and what is left once B closes. A is
    // then the window below C, so C's flag alone decides: true gives "(A)C" and false gives "AC",
    // whatever B did.
    const std::tuple<bool, bool, const char*> cases[] = {
        {true, true, "(A)C"}, {true, false, "AC"}, {false, true, "(A)C"}, {false, false, "AC"}};
    for (const auto& [bHidesA, cHidesB, expected] : cases) {
        open("A");
        UIWindow* b = open("B", bHidesA);
        UIWindow* c = open("C", cHidesB);
        b->onClose();
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(windows.getLastWindow(), c);
        c->onClose();
        EXPECT_EQ(shown(), "A");
        // A is still open here, so the manager is emptied before the next case opens it again.
        windows.Dispose();
    }
}

TEST_F(WindowTest, ClosingAWindowThatIsGoneDoesNothingEvenToItsNamesake) {
    UIWindow* first = open("A");
    first->onClose();
    open("A");
    // The new window has the same name, so the close has to match the window itself and not its
    // name.
    first->onClose([] { FAIL(); });
    EXPECT_EQ(shown(), "A");

    windows.closeLastWindow();
    windows.closeLastWindow([] { FAIL(); });
    EXPECT_TRUE(hasLogged("Failed removeNavigation(), navigation count is zero"));
}

TEST_F(WindowTest, AMissingTemplateChangesNothing) {
    UIWindow* a = open("A");
    EXPECT_EQ(open("Nothing"), nullptr);
    expectError("Failed openWindow, UI/Nothing is not found");
    EXPECT_EQ(shown(), "A");
    EXPECT_EQ(windows.getLastWindow(), a);
}

TEST_F(WindowTest, AWindowOpenedAgainMovesToTheTopAndTheFrontAndOneCloseTakesItAway) {
    UIWindow* a = open("A");
    // The open window is found by the last part of the path, so another folder still leads to A.
    EXPECT_EQ(open("Elsewhere/A"), a);
    EXPECT_EQ(shown(), "A");
    EXPECT_EQ(windows.findNavigationCount("A"), 1);
    a->onClose();
    EXPECT_EQ(shown(), "");

    // Closing the window that stood between its old place and the new one leaves it shown on top.
    a = open("A");
    UIWindow* b = open("B");
    open("A");
    EXPECT_EQ(shown(), "(B)A");
    b->onClose();
    EXPECT_EQ(shown(), "A");
    EXPECT_EQ(windows.getLastWindow(), a);
    a->onClose();
    EXPECT_EQ(shown(), "");

    // Drawn over a window that stays shown under it; the one that was below it is shown again as it was.
    open("A");
    open("B", false);
    open("C");
    // C was opened to hide the window below it. With B taken out from under it, that window is A,
    // so A is hidden, while C stays visible because B comes back with false.
    open("B", false);
    EXPECT_EQ(shown(), "(A)CB");
    windows.closeLastWindow();
    EXPECT_EQ(shown(), "(A)C");
    windows.closeLastWindow();
    EXPECT_EQ(shown(), "A");
}

TEST_F(WindowTest, WindowsDestroyedBehindTheManagersBackAreForgotten) {
    open("A")->object().destroy();
    stepFrames();
    // A leftover entry of the destroyed window would keep the navigation of A from being empty
    // after this close.
    open("A")->onClose();
    EXPECT_TRUE(windows.isEmptyNavigation("A"));
}

TEST_F(WindowTest, ScaleEventsOvershootAndCallBackWhileTheGameIsPaused) {
    UIWindow& window = *open("A");
    const UIScaleEvent::Settings settings{.zoomInTime = 0.5f, .zoomOutTime = 0.5f, .zoomInScale = 1.5f};
    window.addEvent("open", std::make_unique<UIOpenScaleEvent>(settings));
    window.addEvent("close", std::make_unique<UICloseScaleEvent>(settings));
    frameTime().setScale(0);
    // The first scale is read right after runEvent() and is already 0.75, so an event advances at
    // once by the length of the last frame, which this step makes 0.25 s.
    runtime().step(0.25f);

    const auto scalesOf = [&](const char* key) {
        std::vector<float> scales;
        bool isDone = false;
        // The limit of ten ends the loop if the callback never comes.
        for (window.runEvent(key, [&] { isDone = true; }); !isDone && scales.size() < 10; runtime().step(0.25f))
            scales.push_back(window.object().scale().x);
        return scales;
    };
    // Growing from 0 to 1.5 in 0.5 s gives 0.75 and 1.5 at quarter seconds, and settling to 1
    // gives 1.25 and 1.
    EXPECT_THAT(scalesOf("open"), testing::ElementsAre(0.75f, 1.5f, 1.25f, 1));
    EXPECT_THAT(scalesOf("close"), testing::ElementsAre(1.25f, 1.5f, 0.75f, 0));
    EXPECT_THAT(scalesOf("unknown"), testing::IsEmpty());
}

TEST_F(WindowTest, AMessageBoxShowsItsButtonsAndAnswersOnceItIsGone) {
    templates().add("UI/Box", [](Object& root) {
        root.add<UIMessageBox>(UIMessageBox::Parts{root.addChild("Bg"), root.addChild("Title").add<Text>(),
                                                   root.addChild("Body").add<Text>(), addButton(root, "OkCenter"),
                                                   addButton(root, "Ok", -150), addButton(root, "Cancel", 150)});
    });
    std::string answer;
    UIMessageBoxCreateData data;
    data.body = "Leave?";
    // shown() adds nothing once the box is gone; a box still open would add its name to the
    // answer.
    data.okCallback = [&] { answer += "ok" + shown(); };
    data.cancelCallback = [&] { answer += "cancel" + shown(); };

    windows.openWindow("UI/Box", data);
    EXPECT_EQ(textOf("Body"), "Leave?");
    EXPECT_FALSE(isShown("Cancel"));
    press("OkCenter");

    data.type = UIMessageBox::eType::OkCancel;
    windows.openWindow("UI/Box", data);
    EXPECT_FALSE(isShown("OkCenter"));
    press("Cancel");
    EXPECT_EQ(answer, "okcancel");
}

} // namespace
} // namespace Zumbrel
