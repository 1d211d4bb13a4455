// Stands in for a file manager: a small window that drags the files named on its command line
// (as file: addresses, the way file managers offer files) once the mouse is pressed on it.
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
    explicit DragSource(const QStringList &paths)
        : QLabel(QStringLiteral("drag me")), m_paths(paths)
    {
        setWindowTitle(QStringLiteral("file drag source"));
        resize(120, 60);
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *drag = new QDrag(this);
        auto *mime = new QMimeData;
        QList<QUrl> urls;
        for (const QString &path : m_paths)
            urls << QUrl::fromLocalFile(path);
        mime->setUrls(urls);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    }

private:
    QStringList m_paths;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QStringList paths;
    for (int i = 1; i < argc; ++i)
        paths << QString::fromLocal8Bit(argv[i]);
    DragSource source(paths);
    source.show();
    return QApplication::exec();
}
