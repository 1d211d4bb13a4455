#pragma once

class QBoxLayout;
class QLayout;
class QWidget;

// The row or column that holds `widget` inside `layout`, searched through nested layouts:
// the panel's extra buttons and labels go beside the controls the built window already has,
// wherever its layout put them. None when `widget` is not under `layout`.
QBoxLayout *rowHolding(QLayout *layout, QWidget *widget);
