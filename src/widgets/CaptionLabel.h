#pragma once

#include <QLabel>
#include <QString>

namespace tintora
{

// A caption as the program writes it: "&" marks the next letter as an access
// key and "&&" stands for one visible "&".
QString CaptionDisplayText(const QString &caption);

// A label that keeps its caption as the program writes it (copy texts are cut
// from it) and shows the caption's display text.
class CaptionLabel : public QLabel
{
    Q_OBJECT
  public:
    explicit CaptionLabel(QWidget *parent = nullptr);

    // Nothing happens when the label already holds this caption: the refresh
    // writes every caption each time.
    void setCaption(const QString &caption);
    const QString &caption() const { return caption_; }

  private:
    QString caption_;
};

} // namespace tintora
