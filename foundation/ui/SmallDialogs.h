#pragma once
// The small modal dialogs: the access code that guards the board settings,
// the language choice, the about picture and the explanation pages.
#include "foundation/UserPreferences.h"
#include "foundation/ui/UiContext.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace px {

class PictureButton;
class PictureView;

// Asks for the access code. Int_MsgResult is 2 from the moment it opens and
// becomes 1 only when an accepted code is confirmed; a wrong code beeps,
// empties the field and lets the operator try again.
class FRM_Pass : public QDialog {
    Q_OBJECT
public:
    FRM_Pass(UiContext& ctx, const UserPreferences& prefs, QWidget* owner = nullptr);
    QLineEdit* input() const { return text1_; }
    PictureButton* okButton() const { return ok_; }
    PictureButton* cancelButton() const { return cancel_; }
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void confirm();

    UiContext& ctx_;
    const UserPreferences& prefs_;
    QLineEdit* text1_ = nullptr;
    PictureButton* ok_ = nullptr;
    PictureButton* cancel_ = nullptr;
};

// Opens the access-code dialog; true when the code was accepted.
bool askAccessCode(UiContext& ctx, const UserPreferences& prefs, QWidget* owner = nullptr);

// Chooses the interface language. Every choice takes effect at once (the main
// window and an open settings dialog are refreshed); closing, by any means,
// keeps the last choice and writes the language file.
class Frm_Zaban : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Zaban(UiContext& ctx, QWidget* owner = nullptr);
    QRadioButton* option(int lang) const { return options_[std::size_t(lang)]; }
    QWidget* nameArea(int lang) const { return names_[std::size_t(lang)]; }
    PictureButton* saveButton() const { return save_; }
    // The error of the last write of the language file ("" when it worked).
    const QString& saveError() const { return saveError_; }

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void choose(int lang);

    UiContext& ctx_;
    std::array<QRadioButton*, LanguageCount> options_{};
    std::array<QWidget*, LanguageCount> names_{};
    PictureButton* save_ = nullptr;
    QString saveError_;
};

// The about picture with its version and date; any key or a press on the
// picture closes it.
class FRM_About : public QDialog {
    Q_OBJECT
public:
    explicit FRM_About(UiContext& ctx, QWidget* owner = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The four explanation pages of the board settings dialog, opened on
// Int_ExplainPage; ">>" and "<<" page round, Esc or the close button close.
class Frm_Explain : public QDialog {
    Q_OBJECT
public:
    static constexpr int PageCount = 4;
    explicit Frm_Explain(UiContext& ctx, QWidget* owner = nullptr);
    QPushButton* nextButton() const { return next_; }
    QPushButton* previousButton() const { return previous_; }
    const QImage& shownPicture() const;

private:
    void showPage(const QString& key);
    void turn(int step);

    UiContext& ctx_;
    PictureView* picture1_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* previous_ = nullptr;
};

} // namespace px
