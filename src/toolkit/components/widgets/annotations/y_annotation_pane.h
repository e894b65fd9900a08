// The transparent container that holds the annotations of a graph.
#pragma once

#include "toolkit/components/core/y_container.h"
#include "toolkit/components/widgets/annotations/y_annotation.h"

namespace zek {

class YAnnotationPane : public YContainer {
    Y_OBJECT(YAnnotationPane, YContainer)

public:
    /// The command that puts a new line at the event's point.
    static constexpr int AddLineCommand = 5001;

    YAnnotationPane();

    /// Leaves the pane invisible and disabled.
    void create() override;

    /// Takes the annotation over and enables it as the pane is; false when it is here already.
    bool addAnnotation(YAnnotation* annotation);
    bool addAnnotation(std::unique_ptr<YAnnotation> annotation) { return addAnnotation(annotation.release()); }
    /// Deletes the first annotation of exactly that name; false when there is none.
    bool removeAnnotation(const QString& name);
    void removeAllAnnotations();
    YVector<YAnnotation> getAnnotationList() const { return getComponentsOf<YAnnotation>(); }
    YAnnotation* findAnnotation(const QString& name) const;

    bool canContain(const YComponent& component) const override;
    bool onCommand(YEvent& event) override;
};

} // namespace zek
