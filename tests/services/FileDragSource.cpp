// Stands in for a file manager: a small window that drags the file named on its command line
// (as a file: address, the way file managers offer files) once the mouse is pressed on it.
// Used under Xvfb with xdotool for a real drag and drop between two X11 clients.

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace
{
class DragSource : public QLabel
{
public:
    explicit DragSource(const QString &path) : QLabel(QStringLiteral("drag me")), m_path(path)
    {
        setWindowTitle(QStringLiteral("file drag source"));
        resize(120, 60);
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *drag = new QDrag(this);
        auto *mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(m_path)});
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    }

private:
    QString m_path;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.show();
    return QApplication::exec();
}
