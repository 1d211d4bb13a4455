#pragma once

#include "media/SourceFacts.h"
#include "picture/CropDetection.h"
#include "picture/PictureSettings.h"

#include <QGroupBox>
#include <optional>

class PopUp;
class QLabel;
class QPushButton;
class QSpinBox;

// The form's "Picture" box: the crop (none, found automatically on the chosen source, or
// typed) and the size the picture is encoded at. The automatic crop is looked for in the
// background as soon as it is asked for and a source is known; the window stays in use, a
// new source or another choice drops the look under way, and Stop ends it (the job then
// looks when it starts). What was found is shown in the four edges, where an edit makes it
// a custom crop.
class PictureSection : public QGroupBox
{
    Q_OBJECT
public:
    explicit PictureSection(QWidget *parent = nullptr);

    // The choices as the record holds them, with the automatic crop's edges for the source
    // they were found on.
    PictureSettings settings() const;
    // A preset or the last used settings: their choices; an automatic crop is looked for on
    // the form's source again.
    void setSettings(const PictureSettings &settings);
    // The source the form holds now, with what its probe found (its size and duration).
    void setSource(const QString &path, const std::optional<SourceFacts> &facts);

    PopUp *cropPopUp = nullptr;
    QSpinBox *cropLeft = nullptr;
    QSpinBox *cropTop = nullptr;
    QSpinBox *cropRight = nullptr;
    QSpinBox *cropBottom = nullptr;
    QLabel *cropStatus = nullptr;
    QPushButton *cropStopButton = nullptr;
    PopUp *sizePopUp = nullptr;
    QSpinBox *scaleWidth = nullptr;
    QSpinBox *scaleHeight = nullptr;
    QLabel *sizeStatus = nullptr;

    // The size popup's tag for a typed size; the others are the lines, 0 for the source's.
    static constexpr int customSizeTag = -1;

    CropDetection &detection() { return m_detection; }

private:
    void cropChosen();
    void edgeEdited(QSpinBox *edge);
    void lookForBars();
    void stopLooking();
    void detectionFinished(const QString &source, const CropDetection::Result &result);
    void sizeChosen();
    void showEdges(const CropEdges &edges);
    CropEdges shownEdges() const;
    void updateEnabled();
    void updateSizeStatus();

    QString m_source;
    std::optional<SourceFacts> m_facts;
    // The file the automatic edges shown were found on; none while nothing was found.
    std::optional<FileIdentity> m_foundFor;
    CropDetection m_detection;
    bool m_filling = false;
};
