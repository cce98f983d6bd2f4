#pragma once
// The picture message box: a modal window whose message is a picture in the
// operator's language, with up to three picture buttons.
#include "foundation/ui/UiContext.h"

#include <QDialog>

#include <array>

namespace px {

class PictureButton;
class PictureView;

class FRM_MSG : public QDialog {
    Q_OBJECT
public:
    // Builds the box for ctx.state.Int_MsgButtons and Int_MsgNumber; the beep
    // sounds here, before the box is shown. Until a button answers,
    // Int_MsgResult holds the answer of a dismissal (Esc or a close).
    FRM_MSG(UiContext& ctx, QWidget* owner = nullptr);

    PictureButton* button(int index) const { return buttons_[std::size_t(index)]; }
    const QImage& messagePicture() const;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void answer(int buttonIndex);

    UiContext& ctx_;
    int buttonSet_ = 0;
    int defaultButton_ = -1;
    PictureView* picture_ = nullptr;
    std::array<PictureButton*, 4> buttons_{};
};

// Shows message `number` with the buttons of `buttonSet` modally and returns
// the answer (also left in ctx.state.Int_MsgResult): 1 OK, 6 Yes, 7 No,
// 2 Cancel. A close that bypasses the buttons answers like the cancel button.
std::int16_t ShowMessagePicture(UiContext& ctx, std::int16_t buttonSet, std::int16_t number, QWidget* owner = nullptr);

} // namespace px
