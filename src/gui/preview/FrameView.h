#pragma once

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QWidget>

// One frame of the preview, drawn as large as its pane allows in the shape it displays in,
// never stretched out of it. The source's frame shows the crop on it: what is cut is dimmed
// and the kept picture outlined. While there is no frame, a line says why.
class FrameView : public QWidget
{
    Q_OBJECT
public:
    explicit FrameView(QWidget *parent = nullptr);

    // `shape` is the frame's display shape (its size when empty: square pixels).
    void setImage(const QImage &image, const QSizeF &shape = QSizeF());
    const QImage &image() const { return m_image; }
    // The picture kept, in the image's pixels; an empty rectangle draws no crop.
    void setKept(const QRect &kept);
    const QRect &kept() const { return m_kept; }
    // Shown in place of a frame; the frame shown stays, dimmed, under a new one's wait.
    void setNote(const QString &note);
    const QString &note() const { return m_note; }
    void clear(const QString &note);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF target() const;

    QImage m_image;
    QSizeF m_shape;
    QRect m_kept;
    QString m_note;
};
