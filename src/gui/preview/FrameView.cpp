/*
 * Paints one image centred in the widget, with an optional crop overlay and an optional line of
 * text. The setters only store state and ask for a repaint; paintEvent() works everything out
 * again from that state and the current size. A new image removes the note but leaves the crop,
 * while clear() drops both image and crop and sets a note.
 */
#include "preview/FrameView.h"

#include <QPainter>
#include <QPainterPath>

FrameView::FrameView(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt no longer clears the background first, so paintEvent() must cover the whole widget, which
    // its opening fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameView::setImage(const QImage &image, const QSizeF &shape)
{
    m_image = image;
    m_shape = shape.isEmpty() ? QSizeF(image.size()) : shape;
    m_note.clear();
    update();
}

void FrameView::setKept(const QRect &kept)
{
    m_kept = kept;
    update();
}

void FrameView::setNote(const QString &note)
{
    m_note = note;
    // A screen reader hears what the pane shows now.
    setAccessibleDescription(note);
    update();
}

void FrameView::clear(const QString &note)
{
    m_image = QImage();
    m_kept = QRect();
    setNote(note);
}

QSize FrameView::sizeHint() const
{
    return {480, 270};
}

QSize FrameView::minimumSizeHint() const
{
    return {160, 90};
}

// Fits the display shape, not the pixel size: a 16:9 shape in an 800×600 pane gives 800×450,
// placed 75 down. Empty without an image, which paintEvent() takes as no frame to draw.
QRectF FrameView::target() const
{
    if (m_image.isNull() || m_shape.isEmpty())
        return {};
    QSizeF size = m_shape;
    size.scale(QSizeF(rect().size()), Qt::KeepAspectRatio);
    return {QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), size};
}

void FrameView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    const QRectF to = target();
    if (!to.isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(to, m_image);
        if (!m_kept.isEmpty() && m_kept != m_image.rect()) {
            // The two scales can differ, because an image with non-square pixels is stretched into
            // its display shape.
            const double sx = to.width() / m_image.width();
            const double sy = to.height() / m_image.height();
            const QRectF kept(to.left() + m_kept.left() * sx, to.top() + m_kept.top() * sy,
                              m_kept.width() * sx, m_kept.height() * sy);
            QPainterPath cut;
            cut.addRect(to);
            QPainterPath keptPath;
            keptPath.addRect(kept);
            painter.fillPath(cut.subtracted(keptPath), QColor(0, 0, 0, 150));
            QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
            painter.setPen(pen);
            // Moved in by one so the pen, two wide, stays inside the kept picture.
            painter.drawRect(kept.adjusted(1, 1, -1, -1));
        }
    }
    if (!m_note.isEmpty()) {
        painter.setPen(palette().color(QPalette::BrightText));
        QRect band = rect().adjusted(8, 8, -8, -8);
        if (!to.isEmpty()) {
            // Over a frame, in a band of its own that keeps the words readable.
            const QRect text = painter.fontMetrics().boundingRect(band, Qt::TextWordWrap, m_note);
            // Sits at the bottom and is as tall as the wrapped text plus 8, leaving the rest of
            // the frame in view.
            band = QRect(band.left(), band.bottom() - text.height() - 8, band.width(),
                         text.height() + 8);
            painter.fillRect(band, QColor(0, 0, 0, 170));
            painter.setPen(Qt::white);
        }
        painter.drawText(band, Qt::AlignCenter | Qt::TextWordWrap, m_note);
    }
}
