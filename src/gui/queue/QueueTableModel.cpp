/*
 * Keeps a ready-made row of strings for each queued job and answers the view from those rows
 * alone, so painting neither formats settings nor measures files. The queue's signals drive the
 * updates: one compares the job ids with the rows and reports the smallest change it recognises,
 * one replaces the whole table, and one refreshes a single job's state. Row changes are announced
 * before the rows are touched and closed afterwards, as Qt's views require. Row numbers equal
 * positions in the queue once an update is done.
 */
#include "queue/QueueTableModel.h"

#include "queue/JobQueue.h"
#include "queue/SettingsSummary.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace
{

// The longest text a cell or its tooltip carries: a settings line with pages of extra options
// would only slow the table's measuring down; the details below the table have it whole.
constexpr int cellChars = 400;

// The ellipsis counts towards the limit: a text of 401 characters becomes its first 399 plus one,
// so 400.
QString shortened(const QString &text)
{
    return text.size() <= cellChars ? text : text.left(cellChars - 1) + QChar(0x2026);
}

// Holds identity and order only, so a job whose state or settings changed still compares as
// unmoved in reload().
QStringList idsOf(const QList<QueueJob> &jobs)
{
    QStringList ids;
    ids.reserve(jobs.size());
    for (const QueueJob &job : jobs)
        ids << job.id;
    return ids;
}

} // namespace

// The queue is held by reference and must outlive the model. The state and size functions are
// called right here for jobs already queued, so whatever they use must exist by now.
QueueTableModel::QueueTableModel(const JobQueue &queue, Texts texts, QObject *parent)
    : QAbstractTableModel(parent), m_queue(queue), m_texts(std::move(texts))
{
    for (const QueueJob &job : m_queue.jobs())
        m_rows << rowOf(job);
    connect(&m_queue, &JobQueue::changed, this, &QueueTableModel::reload);
    connect(&m_queue, &JobQueue::restored, this, &QueueTableModel::replaceAll);
    connect(&m_queue, &JobQueue::progressed, this, &QueueTableModel::reloadProgress);
}

int QueueTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int QueueTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant QueueTableModel::data(const QModelIndex &index, int role) const
{
    // Also rejects a row or column out of range, which keeps the unchecked array access below
    // within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.texts[index.column()];
    case Qt::ToolTipRole:
        return row.toolTips[index.column()];
    case IdRole:
        return row.id;
    default:
        return {};
    }
}

QVariant QueueTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The vertical header goes to the base class, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case SourceColumn:
        return tr("Source");
    case DestinationColumn:
        return tr("Destination");
    case SettingsColumn:
        return tr("Settings");
    case StateColumn:
        return tr("State");
    default:
        return tr("Size");
    }
}

Qt::ItemFlags QueueTableModel::flags(const QModelIndex &index) const
{
    // Rows are picked, never edited in place: the buttons change the jobs.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QString QueueTableModel::text(int row, int column) const
{
    // Outside the table index() gives an invalid index, data() an empty variant, and so this an
    // empty string.
    return data(index(row, column)).toString();
}

QString QueueTableModel::toolTip(int row, int column) const
{
    return data(index(row, column), Qt::ToolTipRole).toString();
}

QString QueueTableModel::idAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).id : QString();
}

QueueTableModel::Row QueueTableModel::rowOf(const QueueJob &job, const Row *before) const
{
    Row row;
    row.id = job.id;
    row.texts[SourceColumn] = QFileInfo(job.source).fileName();
    row.toolTips[SourceColumn] = QDir::toNativeSeparators(job.source);
    row.texts[DestinationColumn] = QFileInfo(job.destination).fileName();
    row.toolTips[DestinationColumn] = QDir::toNativeSeparators(job.destination);
    row.settings = job.settings;
    row.presetName = job.presetName;
    // The line is made from both the settings and the preset name, so both must match before the
    // old text is reused.
    if (before && before->id == job.id && before->settings == job.settings &&
        before->presetName == job.presetName)
        row.texts[SettingsColumn] = before->texts[SettingsColumn];
    else
        row.texts[SettingsColumn] = shortened(SettingsSummary::of(job.settings, job.presetName));
    row.toolTips[SettingsColumn] = row.texts[SettingsColumn];
    row.texts[StateColumn] = row.toolTips[StateColumn] = shortened(m_texts.state(job));
    row.texts[SizeColumn] = row.toolTips[SizeColumn] = m_texts.size(job);
    return row;
}

void QueueTableModel::replaceAll()
{
    // Must precede the clearing: listeners to the coming reset still read the old rows, as the
    // window does to remember the selected id.
    beginResetModel();
    m_rows.clear();
    for (const QueueJob &job : m_queue.jobs())
        m_rows << rowOf(job);
    endResetModel();
}

void QueueTableModel::reload()
{
    const QList<QueueJob> &jobs = m_queue.jobs();
    const QStringList now = idsOf(jobs);
    QStringList before;
    for (const Row &row : std::as_const(m_rows))
        before << row.id;
    if (now != before) {
        // The queue changes one step at a time: jobs added at the end, one taken out, or two
        // neighbours swapped. Anything else is read as a new table.
        const qsizetype common = std::min(now.size(), before.size());
        // Ends at the first position where the orders differ, or at the shorter list's length.
        qsizetype first = 0;
        while (first < common && now.at(first) == before.at(first))
            ++first;
        // With A B C before and A C B now, first is 1: the two ids there are crossed and the rest
        // agree.
        const bool swapped = now.size() == before.size() && first + 1 < now.size() &&
                             now.at(first) == before.at(first + 1) &&
                             now.at(first + 1) == before.at(first) &&
                             now.mid(first + 2) == before.mid(first + 2);
        // Every old row is still in place, so the new jobs can only follow them.
        if (first == before.size()) {
            beginInsertRows({}, static_cast<int>(before.size()), static_cast<int>(now.size() - 1));
            for (qsizetype i = before.size(); i < now.size(); ++i)
                m_rows << rowOf(jobs.at(i));
            endInsertRows();
        } else if (now.size() + 1 == before.size() && now.mid(first) == before.mid(first + 1)) {
            // With A B C D before and A C D now, first is 1, and C D matches what followed B.
            beginRemoveRows({}, static_cast<int>(first), static_cast<int>(first));
            m_rows.removeAt(first);
            endRemoveRows();
        } else if (swapped) {
            const int row = static_cast<int>(first);
            // The lower row is moved up, since Qt takes the destination as the row to insert
            // before; moving the upper one down would need row + 2.
            beginMoveRows({}, row + 1, row + 1, {}, row);
            m_rows.swapItemsAt(first, first + 1);
            endMoveRows();
        } else {
            replaceAll();
            return;
        }
    }
    if (m_rows.isEmpty())
        return;
    // Rows and jobs now have the same length and order, so each old row can serve as its own job's
    // `before`.
    for (qsizetype i = 0; i < jobs.size(); ++i)
        m_rows[i] = rowOf(jobs.at(i), &m_rows.at(i));
    emit dataChanged(index(0, 0), index(static_cast<int>(m_rows.size() - 1), ColumnCount - 1));
}

void QueueTableModel::reloadProgress(const QString &id)
{
    const int row = m_queue.indexOf(id);
    // The position comes from the queue, so it is checked against the rows, which may not have
    // caught up.
    if (row < 0 || row >= m_rows.size())
        return;
    const QueueJob &job = m_queue.jobs().at(row);
    Row &shown = m_rows[row];
    shown.texts[StateColumn] = shown.toolTips[StateColumn] = shortened(m_texts.state(job));
    // A job that is done now has a file to measure.
    if (job.state == JobState::Done)
        shown.texts[SizeColumn] = m_texts.endedSize(job);
    emit dataChanged(index(row, StateColumn), index(row, SizeColumn));
}
