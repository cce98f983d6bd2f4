/*
 * Builds the parts of the frame loop and ties them together around one shared set of project,
 * settings and frame state, then hands them to the engine.
 */
#include "pipeline/FrameLoop.h"

namespace px {

FrameLoop::FrameLoop(FrameLoopParts parts)
    : p_(std::move(parts)), code_(std::make_unique<CodeState>()), calendar_(clock_, ovghat_, p_.module.paths),
      renderers_(ItemRendererParts{p_.list, p_.settings, p_.values, p_.main, p_.frame.phases, p_.module.Int_ColorKey,
                                   DefaultRandomSeed, nullptr, &p_.frame.flags, maskFolderIn(p_.module.paths)}),
      layers_(LayerContext{p_.list, p_.settings, p_.frame.phases, p_.frame.surfaces, p_.module.paths,
                           p_.module.Int_ColorKey}),
      clockStyles_(ClockStyleSet::load(clockStyleFolder(p_.module.paths))), clocks_(clockStyles_, clockRender_)
{
    // Incomplete styles are only logged; construction goes on.
    if (!clockStyles_.complete())
        qWarning("Clock styles: %s", qUtf8Printable(clockStyles_.error()));
    CreateLitCountTable(tables_);
    CreateMajolTable();
    // Made before the engine, which takes *card_ by reference. Both get the same p_.now source.
    card_ = std::make_unique<EncoderCardOutput>(p_.settings, p_.values, tables_, *code_, p_.module.Str_DesktopPath,
                                                p_.now, p_.progress);
    // Until the clock pictures are in the program, the stand-ins leave them empty.
    engine_ = std::make_unique<FrameEngine>(FrameEngineParts{p_.host, p_.list, p_.settings, p_.frame, p_.main,
                                                             renderers_, layers_, clocks_, calendar_, *card_,
                                                             p_.tick, p_.now});
}

void FrameLoop::CreateMajolTable()
{
    // The px:: prefix is needed because the member of the same name hides the free function. The
    // table follows MajolType as it stands at this call.
    px::CreateMajolTable(tables_, p_.settings.MajolType);
}

void FrameLoop::FindFrameRepeat()
{
    const TabloSettings& s = p_.settings;
    // Until this runs the repeat count keeps its initial 0, as the constructor does not set it.
    code_->Int_FrameRepeat = frameRepeatFor(s);
}

} // namespace px
