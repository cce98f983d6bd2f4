#pragma once
// The main window as the frame loop sees it: selection through the list
// strip, the magnified preview, the card-creation panel and the messages.
#include "model/FrameInterfaces.h"

namespace px {

class Frm_Main;
class CreationPanel;

class MainFrameHost final : public FrameHost {
public:
    // Puts the creation panel (Pic_Frm_CrateCode, hidden) on the window.
    explicit MainFrameHost(Frm_Main& window);

    void GotoHomeSelect() override;
    void SelectNext() override;
    void SHOW_ZOOM() override;
    void showCreationPanel(bool visible) override;
    void showCodedFrame() override;
    void showSaveProgress(std::int64_t done, std::int64_t total) override;
    void ShowMessagePicture(int buttons, int number) override;
    void showRefusal(const QString& text) override;

    CreationPanel* panel() const { return panel_; }

private:
    Frm_Main& window_;
    CreationPanel* panel_ = nullptr;
};

} // namespace px
