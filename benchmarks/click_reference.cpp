// The reference that benchmarks/click_latency.sh times the program's clicks against: a bare Qt
// widget of the strip's size on the screen, at WIDTHxHEIGHT+X+Y, showing the strip PICTURE scaled
// to that size once at start. Each press toggles its lines: it copies the prepared picture into
// the frame, fills the lines' rectangles (LEFT:WIDTH, each a column band from top to bottom in
// the colour of the picture in its middle, 45 rows of 183 down) when they are on, and repaints.
// That is all a click that shows or clears lines needs, and nothing more.
// Usage: click_reference WIDTHxHEIGHT+X+Y PICTURE [LEFT:WIDTH...]
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>

#include <cstring>
#include <vector>

namespace {

class Strip : public QWidget
{
public:
    Strip(const QImage &picture, std::vector<QRect> lines)
        : m_picture(picture)
        , m_frame(picture.size(), QImage::Format_RGB32)
        , m_lines(std::move(lines))
    {
        for (const QRect &line : m_lines) {
            const QPoint middle(line.center().x(), picture.height() * 45 / 183);
            m_colours.push_back(picture.pixel(middle));
        }
        setAttribute(Qt::WA_OpaquePaintEvent);
        draw();
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        m_shown = !m_shown;
        draw();
        update();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_frame);
    }

private:
    void draw()
    {
        std::memcpy(m_frame.bits(), m_picture.constBits(), size_t(m_picture.sizeInBytes()));
        if (!m_shown)
            return;
        const qsizetype stride = m_frame.bytesPerLine();
        uchar *bits = m_frame.bits();
        for (size_t i = 0; i < m_lines.size(); ++i) {
            const QRect &r = m_lines[i];
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb *>(bits + y * stride) + r.left(), r.width(),
                    m_colours[i]);
        }
    }

    const QImage m_picture;
    QImage m_frame;
    const std::vector<QRect> m_lines;
    std::vector<QRgb> m_colours;
    bool m_shown = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("click_reference"));
    const QRegularExpressionMatch place
        = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)$"))
              .match(argc > 2 ? QString::fromLocal8Bit(argv[1]) : QString());
    const QImage file(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    if (!place.hasMatch() || file.isNull()) {
        qCritical("usage: click_reference WIDTHxHEIGHT+X+Y PICTURE [LEFT:WIDTH...]");
        return 2;
    }
    const QSize size(place.captured(1).toInt(), place.captured(2).toInt());
    const QImage picture = file.convertToFormat(QImage::Format_RGB32)
                               .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<QRect> lines;
    for (int i = 3; i < argc; ++i) {
        const QStringList band = QString::fromLocal8Bit(argv[i]).split(QLatin1Char(':'));
        if (band.size() == 2) {
            const QRect line(band[0].toInt(), 0, band[1].toInt(), size.height());
            lines.push_back(line.intersected(picture.rect()));
        }
    }

    Strip strip(picture, lines);
    strip.setWindowTitle(QStringLiteral("click_reference"));
    strip.setWindowFlag(Qt::FramelessWindowHint);
    strip.setFixedSize(size);
    strip.move(place.captured(3).toInt(), place.captured(4).toInt());
    strip.show();
    return app.exec();
}
