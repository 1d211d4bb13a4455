#pragma once

#include "media/SourceFacts.h"
#include "picture/CropDetection.h"
#include "picture/PictureFilters.h"
#include "picture/PictureSettings.h"

#include <QObject>
#include <optional>

class PopUp;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QSpinBox;

// The form's two lines for the picture, in the Files box: the crop (none, found automatically
// on the chosen source, or typed) and the size the picture is encoded at. The automatic crop
// is looked for in the background as soon as it is asked for and a source is known; the
// window stays in use, a new source or another choice drops the look under way, and Stop
// ends it (the job then looks when it starts). What was found is shown as the left, top,
// right and bottom edges in one field, where an edit makes it a custom crop.
class PictureSection : public QObject
{
    Q_OBJECT
public:
    // Its controls go into the form's layout with addTo, which then owns them.
    explicit PictureSection(QObject *parent = nullptr);
    // The crop's row at `row` and the size's below it: each a caption in `column` and its
    // controls in the column after; Tab reaches them after `beforeCrop` and `beforeSize`, the
    // last controls to their left.
    void addTo(QGridLayout *grid, int row, int column, QWidget *beforeCrop, QWidget *beforeSize);

    // The choices as the record holds them, with the automatic crop's edges for the source
    // they were found on.
    PictureSettings settings() const;
    // A preset or the last used settings: their choices; an automatic crop is looked for on
    // the form's source again.
    void setSettings(const PictureSettings &settings);
    // The source the form holds now, with what its probe found (its size and duration).
    void setSource(const QString &path, const std::optional<SourceFacts> &facts);

    PopUp *cropPopUp = nullptr;
    // "left, top, right, bottom" in pixels.
    QLineEdit *cropEdges = nullptr;
    // Small, beside the field it empties: every letter of the form's Alt keys is taken, so it
    // is reached with Tab, and choosing another crop or source stops the look as well.
    QToolButton *cropStopButton = nullptr;
    PopUp *sizePopUp = nullptr;
    QSpinBox *scaleWidth = nullptr;
    QSpinBox *scaleHeight = nullptr;
    QLabel *sizeStatus = nullptr;
    // Deinterlace and burn-in, placed apart (PictureFilters::addTo); their choices are part
    // of settings() and setSettings(), and they follow setSource().
    PictureFilters *filters = nullptr;

    // The size popup's tag for a typed size; the others are the lines, 0 for the source's.
    static constexpr int customSizeTag = -1;

    CropDetection &detection() { return m_detection; }

private:
    void cropChosen();
    void edgesEdited();
    void lookForBars();
    void stopLooking();
    void detectionFinished(const QString &source, const CropDetection::Result &result);
    void sizeChosen();
    void showEdges(const CropEdges &edges);
    void showCropState(const QString &placeholder, const QString &why);
    CropEdges shownEdges() const;
    void updateEnabled();
    void updateSizeStatus();

    QString m_source;
    std::optional<SourceFacts> m_facts;
    // The file the automatic edges shown were found on; none while nothing was found.
    std::optional<FileIdentity> m_foundFor;
    CropEdges m_edges;         // as the field last showed them, even
    QLabel *m_times = nullptr; // between the typed width and height
    CropDetection m_detection;
    bool m_filling = false;
};
