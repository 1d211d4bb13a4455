#pragma once

#include <QWidget>

class QButtonGroup;
class QHBoxLayout;

// A row of radio buttons; each carries a tag (its id in the button group).
class RadioGroup : public QWidget
{
    Q_OBJECT
public:
    explicit RadioGroup(QWidget *parent = nullptr);

    void addOption(const QString &title, int tag, const QString &toolTip = {});
    int selectedTag() const;
    void selectTag(int tag);
    QButtonGroup *group() const { return m_group; }

signals:
    // The user picked an option.
    void activated();

private:
    QButtonGroup *m_group;
    QHBoxLayout *m_layout;
};
