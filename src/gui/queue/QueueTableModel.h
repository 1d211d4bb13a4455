#pragma once

#include <QAbstractTableModel>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <array>
#include <functional>

class JobQueue;
struct QueueJob;

// The queue as the window's table shows it: one row per job in the order they run, the
// columns source, destination, settings, state and size. A job's progress changes its own row
// only, and a job added, removed or moved inserts, removes or moves its row, so that the
// selection and the scroll position stay where the user left them.
class QueueTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        SourceColumn,
        DestinationColumn,
        SettingsColumn,
        StateColumn,
        SizeColumn,
        ColumnCount
    };
    // The job's id, on every cell of its row.
    static constexpr int IdRole = Qt::UserRole;

    // What the queue alone cannot say of a job, given by the window.
    struct Texts {
        // The state column (whether the running job is paused is the runner's business).
        std::function<QString(const QueueJob &)> state;
        // The size column as the rows are read; it may probe the source.
        std::function<QString(const QueueJob &)> size;
        // The size column of a job that has just ended: its file's size.
        std::function<QString(const QueueJob &)> endedSize;
    };

    QueueTableModel(const JobQueue &queue, Texts texts, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The text a cell shows; empty outside the table.
    QString text(int row, int column) const;
    QString toolTip(int row, int column) const;
    // The id of the job in `row`, empty outside the table.
    QString idAt(int row) const;

    // Reads every job again: rows that came or went are inserted or removed, a job that moved
    // one place moves its row, and the texts of the others change in place.
    void reload();
    // Reads the state (and, once it has ended, the size) of one job again.
    void reloadProgress(const QString &id);

private:
    struct Row {
        QString id;
        std::array<QString, ColumnCount> texts;
        std::array<QString, ColumnCount> toolTips;
        // What the settings column was read from: a job whose settings are still these keeps
        // its line, which takes reading the whole record to make.
        QJsonObject settings;
        QString presetName;
    };
    // `before`, when given, is the job's row as it was.
    Row rowOf(const QueueJob &job, const Row *before = nullptr) const;
    void replaceAll();

    const JobQueue &m_queue;
    Texts m_texts;
    QList<Row> m_rows;
};
