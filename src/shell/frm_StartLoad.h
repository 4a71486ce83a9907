#pragma once

#include <QWidget>

namespace zelkon {

// The small "Please Wait..." window shown while the main screen is created.
class TfrmStartLoad : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmStartLoad(QWidget* parent = nullptr);
};

} // namespace zelkon
