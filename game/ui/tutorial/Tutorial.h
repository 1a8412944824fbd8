#pragma once

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

struct TutorialRow;

/// The overlay of one step.
class Tutorial : public Component {
public:
    /// `target` is the button that the step is about, if it is about one.
    virtual void initialize(const TutorialRow& row, Object* target);
    virtual void Dispose();

    const TutorialRow& tutorialRow() const { return *m_tutorialRow; }

protected:
    void clearTutorial() const;
    /// Goes away, and shows the next step of the chain.
    void moveOn();

    Ref<Object> m_objectPanel;
    Ref<Text> m_desc;

private:
    const TutorialRow* m_tutorialRow = nullptr;
};

/// Dims the screen and points at one button. The next click, wherever it lands, is a click of that button. When the
/// button goes away or cannot be pressed, the step ends undone.
class TutorialClick final : public Tutorial {
public:
    static void build(Object& root);

    void initialize(const TutorialRow& row, Object* target) override;
    void Dispose() override;
    void onLateFrame() override;

private:
    Routine coStart();
    Routine coEnd();
    bool isTargetPressable() const;
    void pointAt(const Object& target);
    void onClick();
    void dropTarget();

    Ref<Image> m_imgNoTouch;
    Ref<Object> m_hand;
    Ref<Object> m_bubble;
    Ref<Button> m_button;
    std::optional<Sorting> m_buttonSorting;
    bool m_isPointing = false;
};

/// A card that explains something for a few seconds.
class TutorialToast final : public Tutorial {
public:
    static void build(Object& root);

    void initialize(const TutorialRow& row, Object* target) override;

private:
    Routine coClose();

    float m_duration = 0;
    Ref<Text> m_subject;
};

} // namespace Glimmerstep
