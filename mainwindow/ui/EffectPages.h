#pragma once
// The pages of the effect panel that are built here: background, the four
// text kinds, foreground and input file. Controls carry the names of the
// members they show (object names), so tests and tools can find them.
#include "mainwindow/ui/EffectPanelPage.h"

class QWidget;

namespace px {

struct PanelPictures;

EffectPanelPage* makeBackgroundPage(const PanelPictures& pictures, QWidget* parent);
EffectPanelPage* makeHorizontalPage(const PanelPictures& pictures, QWidget* parent);
EffectPanelPage* makeVerticalPage(const PanelPictures& pictures, QWidget* parent);
EffectPanelPage* makeCentrePage(const PanelPictures& pictures, QWidget* parent);
EffectPanelPage* makeMultiLinePage(const PanelPictures& pictures, QWidget* parent);
EffectPanelPage* makeForegroundPage(const PanelPictures& pictures, QWidget* parent);
EffectPanelPage* makeInputFilePage(const PanelPictures& pictures, QWidget* parent);

} // namespace px
