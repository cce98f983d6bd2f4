// Build-time generator of the four clock styles: 86 pictures each, red on
// black, drawn from installed fonts (Persian digits and names for styles 0
// and 2, Latin for 1 and 3) and simple shapes.
//   pixora-clockgen OUTDIR      writes OUTDIR/Style<s>/<nn>.png
// The output depends only on the fonts installed: glyphs are drawn large,
// scaled into their boxes and cut at a fixed threshold, so every lit pixel
// is pure red and every other pixel black.
#include "clock/ClockStyles.h"
#include "platform/FileSystem.h"
#include "platform/PictureFile.h"
#include "platform/TextDrawing.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

// The faces the text editors draw with when a stored face is not installed:
// the Persian one has the Persian forms of the digits 4, 5, 6 and 7.
QString installedFace(px::LineFit script)
{
    const QString face = px::substituteFace(script, QFontDatabase::families());
    return face.isEmpty() ? px::substituteFaces(script).front() : face;
}

QString latinFamily;
QString persianFamily;

// Gray picture of the glyphs, white on black; lit where a pixel is above the threshold.
constexpr int threshold = 110;

// Text drawn big, white on black, with the same baseline for every text.
QImage bigText(const QString& text, const QString& family, bool bold, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(text) + pixelSize;
    const int h = fm.height() + pixelSize / 2;
    QImage img(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QPoint(pixelSize / 2, pixelSize / 4 + fm.ascent()), text);
    return img;
}

QRect inkBox(const QImage& img)
{
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qGray(row[x]) > 40) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Lays the `crop` part of a big picture into `box` of the target: stretched
// to the box, or scaled to fit it keeping its shape and centred.
void place(QImage& target, const QRect& box, const QImage& big, const QRect& crop, bool stretch)
{
    if (crop.isEmpty() || box.isEmpty())
        return;
    QSize size = box.size();
    if (!stretch)
        size = crop.size().scaled(box.size(), Qt::KeepAspectRatio);
    size = size.expandedTo(QSize(1, 1));
    const QImage small = big.copy(crop).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int ox = box.x() + (box.width() - size.width()) / 2;
    const int oy = box.y() + (box.height() - size.height()) / 2;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            if (qGray(small.pixel(x, y)) > threshold && target.rect().contains(ox + x, oy + y))
                target.setPixel(ox + x, oy + y, qRgb(255, 255, 255));
}

// One line of text scaled to fit the box.
void fitText(QImage& target, const QRect& box, const QString& text, const QString& family, bool bold)
{
    const QImage big = bigText(text, family, bold, 120);
    place(target, box, big, inkBox(big), false);
}

// The ten digits as one family: every digit is cut at the common ink box of
// all ten, so small glyphs (the Persian zero) keep their size and place.
struct DigitSet {
    std::vector<QImage> big;
    QRect common;
};

DigitSet digitSet(bool persian)
{
    DigitSet set;
    for (int d = 0; d < 10; ++d) {
        const QString text = persian ? QString(QChar(0x06F0 + d)) : QString::number(d);
        set.big.push_back(bigText(text, persian ? persianFamily : latinFamily, true, 160));
        set.common = set.common.united(inkBox(set.big.back()));
    }
    return set;
}

void drawDigit(QImage& target, const QRect& box, const DigitSet& set, int digit)
{
    place(target, box, set.big[std::size_t(digit)], set.common, true);
}

void drawDigits(QImage& target, const QRect& box, const DigitSet& set, int value)
{
    const QString text = QString::number(value);
    const int n = int(text.size());
    const int each = box.width() / std::max(n, 1);
    for (int i = 0; i < n; ++i)
        drawDigit(target, QRect(box.x() + i * each, box.y(), each - 1, box.height()), set, text[i].unicode() - '0');
}

void fillBox(QImage& img, int x, int y, int w, int h)
{
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (img.rect().contains(xx, yy))
                img.setPixel(xx, yy, qRgb(255, 255, 255));
}

void line(QImage& img, QPointF a, QPointF b, int width)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
}

const char* latinWeekdays[7] = {"SATURDAY", "SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY"};
const char* shortLatinWeekdays[7] = {"SAT", "SUN", "MON", "TUE", "WED", "THU", "FRI"};
const char* latinMonths[12] = {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE",
                               "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
const char* latinPrayers[5] = {"DAWN", "SUNRISE", "NOON", "SUNSET", "EVENING"};

// Persian names, Saturday first.
const char16_t* persianWeekdays[7] = {u"شنبه", u"یکشنبه", u"دوشنبه", u"سه‌شنبه", u"چهارشنبه", u"پنجشنبه", u"جمعه"};
const char16_t* persianMonths[12] = {u"فروردین", u"اردیبهشت", u"خرداد", u"تیر", u"مرداد", u"شهریور",
                                     u"مهر", u"آبان", u"آذر", u"دی", u"بهمن", u"اسفند"};
const char16_t* persianPrayers[5] = {u"اذان صبح", u"طلوع آفتاب", u"اذان ظهر", u"غروب آفتاب", u"اذان مغرب"};

class StyleMaker {
public:
    explicit StyleMaker(int style)
        : style_(style), persian_(px::clockStyleIsPersian(style)), large_(style >= 2), digits_(digitSet(persian_))
    {
    }

    QImage make(int n) const
    {
        const QSize size = px::clockPictureSize(style_, n);
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::black);
        const int w = size.width(), h = size.height();
        using namespace px::clockpic;
        if (n >= Digit0 && n < Digit0 + 10) {
            drawDigit(img, QRect(1, 1, w - 2, h - 2), digits_, n - Digit0);
        } else if (n == Colon) {
            const int d = large_ ? 4 : 3;
            const int x = (w - d) / 2;
            fillBox(img, x, h / 3 - d / 2, d, d);
            fillBox(img, x, 2 * h / 3 - d / 2, d, d);
        } else if (n == TempSymbol) {
            fitText(img, QRect(1, 1, w - 2, h - 2), QStringLiteral("°C"), latinFamily, true);
        } else if (n >= SmallDigit0 && n < SmallDigit0 + 10) {
            drawDigit(img, QRect(1, 1, w - 2, h - 2), digits_, n - SmallDigit0);
        } else if (n >= WeekdayName && n < WeekdayName + 7) {
            fitText(img, QRect(1, 1, w - 2, h - 2), weekdayName(n - WeekdayName, false), family(), true);
        } else if (n == DateSeparator) {
            line(img, QPointF(w - 2, 1), QPointF(1, h - 2), large_ ? 2 : 1);
        } else if (n > DaySheet && n <= DaySheet + 31) {
            sheetFrame(img);
            const QRect r = dayRegion(w, h);
            drawDigits(img, r.adjusted(2, 3, -2, -3), digits_, n - DaySheet);
        } else if (n >= WeekdaySheet && n < WeekdaySheet + 7) {
            sheetFrame(img);
            fitText(img, lowerRegion(w, h).adjusted(2, 2, -2, -2), weekdayName(n - WeekdaySheet, true), family(), false);
        } else if (n > MonthSheet && n <= MonthSheet + 12) {
            sheetFrame(img);
            fitText(img, upperRegion(w, h).adjusted(2, 2, -2, -2), monthName(n - MonthSheet), family(), false);
        } else if (n == Dial) {
            dial(img);
        } else if (n >= PrayerName && n < PrayerName + 5) {
            prayer(img, n - PrayerName);
        }
        return img;
    }

private:
    QString family() const { return persian_ ? persianFamily : latinFamily; }

    QString weekdayName(int index, bool full) const
    {
        if (persian_)
            return QString::fromUtf16(persianWeekdays[index]);
        const bool shortName = !full && !large_;
        return QString::fromLatin1(shortName ? shortLatinWeekdays[index] : latinWeekdays[index]);
    }

    QString monthName(int month) const
    {
        return persian_ ? QString::fromUtf16(persianMonths[month - 1]) : QString::fromLatin1(latinMonths[month - 1]);
    }

    // The calendar page: the day in a box at the reading start, the month
    // above and the weekday below in the rest.
    int dayWidth(int w) const { return large_ ? 40 : 28; }
    QRect dayRegion(int w, int h) const
    {
        const int dw = dayWidth(w);
        return persian_ ? QRect(w - dw, 0, dw, h) : QRect(0, 0, dw, h);
    }
    QRect nameColumn(int w, int h) const
    {
        const int dw = dayWidth(w);
        return persian_ ? QRect(0, 0, w - dw, h) : QRect(dw, 0, w - dw, h);
    }
    QRect upperRegion(int w, int h) const
    {
        const QRect c = nameColumn(w, h);
        return QRect(c.x(), 0, c.width(), h / 2);
    }
    QRect lowerRegion(int w, int h) const
    {
        const QRect c = nameColumn(w, h);
        return QRect(c.x(), h / 2, c.width(), h - h / 2);
    }

    void sheetFrame(QImage& img) const
    {
        const int w = img.width(), h = img.height();
        fillBox(img, 0, 0, w, 1);
        fillBox(img, 0, h - 1, w, 1);
        fillBox(img, 0, 0, 1, h);
        fillBox(img, w - 1, 0, 1, h);
        const int dx = persian_ ? w - dayWidth(w) : dayWidth(w) - 1;
        fillBox(img, dx, 0, 1, h);
        const QRect c = nameColumn(w, h);
        fillBox(img, c.x(), h / 2, c.width(), 1);
    }

    void dial(QImage& img) const
    {
        const int w = img.width();
        const double c = w / 2.0;
        const double r = c - 0.5;
        // The rim: every pixel whose centre lies within half a pixel of the circle.
        for (int y = 0; y < w; ++y)
            for (int x = 0; x < w; ++x) {
                const double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
                if (std::abs(d - r) < 0.6)
                    img.setPixel(x, y, qRgb(255, 255, 255));
            }
        for (int k = 0; k < 12; ++k) {
            const double a = k * 3.14159265358979 / 6;
            const double rr = r - (large_ ? 4 : 3);
            const int x = int(std::floor(c + rr * std::sin(a)));
            const int y = int(std::floor(c - rr * std::cos(a)));
            const int s = (k % 3 == 0) ? 2 : 1;
            fillBox(img, x - (s == 2 ? 1 : 0), y - (s == 2 ? 1 : 0), s, s);
        }
    }

    void prayer(QImage& img, int index) const
    {
        const int w = img.width();
        const int y0 = large_ ? 19 : 14;
        const int x0 = large_ ? 10 : 7;
        const int x1 = large_ ? 57 : 40;
        const int dw = large_ ? 14 : 8;
        const int dh = large_ ? 24 : 16;
        const QString name = persian_ ? QString::fromUtf16(persianPrayers[index]) : QString::fromLatin1(latinPrayers[index]);
        fitText(img, QRect(1, 0, w - 2, y0 - 1), name, family(), !persian_);
        // The colon between the hour and the minute digits.
        const int d = large_ ? 3 : 2;
        const int cx = (x0 + 2 * dw + x1) / 2 - d / 2;
        fillBox(img, cx, y0 + dh / 3 - d / 2, d, d);
        fillBox(img, cx, y0 + 2 * dh / 3 - d / 2, d, d);
    }

    int style_;
    bool persian_;
    bool large_;
    DigitSet digits_;
};

// White becomes pure red; everything else black.
px::Surface redPicture(const QImage& img)
{
    px::Surface s(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) > threshold)
                s.setPixel(x, y, px::makePixel(255, 0, 0));
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pixora-clockgen OUTDIR\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    latinFamily = installedFace(px::LineFit::CompactLatin);
    persianFamily = installedFace(px::LineFit::CompactArabic);
    for (int s = 0; s < px::ClockStyleCount; ++s) {
        const StyleMaker maker(s);
        px::createFolders(QStringLiteral("%1/Style%2").arg(folder).arg(s));
        for (int n = 1; n <= px::ClockPictureCount; ++n) {
            const QString path = px::clockPicturePath(folder, s, n);
            const QString error = px::savePicture(redPicture(maker.make(n)), path);
            if (!error.isEmpty()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
                return 1;
            }
        }
    }
    return 0;
}
