// The interfaces on either side of a record: what watches it and what fills it.
#pragma once

#include <QString>

namespace zek {

class YRecordProducer;

/// While it is being notified, an observer must not add or remove observers of the same producer.
class YRecordObserver {
public:
    virtual ~YRecordObserver() = default;

    /// Attaches to the producer, or detaches with null.
    virtual void setProducer(YRecordProducer* producer) = 0;
    /// The producer's data changed.
    virtual void recordUpdate() = 0;
    /// The data are unchanged but should be drawn again.
    virtual void recordRefresh() const = 0;
    /// The producer was emptied or rebuilt.
    virtual void recordReset() = 0;

    virtual void setId(int id) = 0;
    virtual int getId() const = 0;
    virtual QString toObserverString() = 0;
};

/// Takes a record sample by sample.
class YRecordConsumer {
public:
    virtual ~YRecordConsumer() = default;

    virtual void setSource(const QString& source) = 0;
    virtual void setDevice(const QString& device) = 0;
    virtual void setName(const QString& name) = 0;
    virtual void setDomainValue(double value) = 0;
    virtual void setTraceValue(int trace, double value) = 0;
    virtual void setTraceName(int trace, const QString& name) = 0;
};

/// Something that is done to a record.
class YRecordActor {
public:
    virtual ~YRecordActor() = default;

    virtual void act(YRecordProducer& record) = 0;
};

} // namespace zek
