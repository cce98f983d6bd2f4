#pragma once
// Whether a label shows its text whole: the columns its text inks are
// counted, and counted again on a twin of the label (same text, font,
// alignment and direction) with room to spare on both sides. A letter cut at the
// label's edge, or at the edge of its margins, gives fewer columns.
#include <QImage>
#include <QLabel>

namespace px::inktest {

inline int inkedColumns(const QLabel& label)
{
    QImage img(label.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const_cast<QLabel&>(label).render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    int columns = 0;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qAlpha(img.pixel(x, y)) != 0) {
                ++columns;
                break;
            }
    return columns;
}

inline bool textIsCut(const QLabel& label)
{
    QLabel twin(label.text());
    twin.setFont(label.font());
    twin.setAlignment(label.alignment());
    twin.setLayoutDirection(label.layoutDirection());
    twin.setContentsMargins(label.contentsMargins() + QMargins(200, 0, 200, 0));
    twin.resize(label.width() + 400, label.height());
    return inkedColumns(label) < inkedColumns(twin);
}

} // namespace px::inktest
