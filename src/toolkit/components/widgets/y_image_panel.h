// A panel that shows a picture from a file.
#pragma once

#include "toolkit/components/widgets/y_panel.h"
#include "toolkit/drawing/y_image.h"

namespace zek {

class YImagePanel : public YPanel {
    Y_OBJECT(YImagePanel, YPanel)

public:
    explicit YImagePanel(const QString& fileName = {});

    /// Takes effect with the next `create`.
    void setImageFilename(const QString& fileName) { m_fileName = fileName; }
    const QString& getImageFilename() const { return m_fileName; }

    /// Loads the picture and takes its size; throws when the file cannot be read.
    void create() override;
    bool canContain(const YComponent& /*component*/) const override { return false; }
    void paint(YGraphics& g) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    QString m_fileName;
    YImage m_image;
};

} // namespace zek
