// Questions about the recorder's configuration, answered from the settings text of one of its records.
#pragma once

#include "record_file/format/channel_type.h"

#include <QString>

#include <optional>

namespace zek::brevet {

class CSettingsService;

/// Inputs are counted from 0 and fault locators from 1, through both channel groups. What is absent reads as empty or
/// 0.
class CVoranService {
public:
    struct DigitalStates {
        QString active;
        QString inactive;
    };
    struct InputName {
        QString element;
        QString description;
    };
    struct ReferenceInput {
        QString text; ///< "element.type.description"
        int index = 0;
    };
    /// The line that a fault locator watches.
    struct CFaultLoc {
        double length = 0;
        QString unit;
        double R1 = 0;
        double X1 = 0;
        double R0 = 0;
        double X0 = 0;

        double GetZ1Mag() const;
        double GetZ0Mag() const;
        /// In degrees.
        double GetZ1Ang() const;
        double GetZ0Ang() const;
    };

    explicit CVoranService(const CSettingsService& settings) : m_settings(settings) {}

    bool isChannelConfigured(const QString& section) const;
    int GetNoOfBanks() const;

    DigitalStates getDigitalState(int input) const;
    InputName getDigitalEleDesc(int input) const;
    /// The first digital input of that name, in any letter case.
    std::optional<int> getDigChNo(const QString& element, const QString& description) const;

    /// The input against which a channel group's angles are measured.
    ReferenceInput GetGroup1RefAngle() const;
    ReferenceInput GetGroup2RefAngle() const;
    /// In degrees; 0 for any but a high-speed analog channel.
    double GetAngleOffset(int input, orsel::ChannelType type) const;
    double GetPhaseError(int input, orsel::ChannelType type) const;
    /// The part number of a current input's module; that of the standard 5 A module for any other input.
    int GetAnalogCTModuleRating(int input) const;

    std::optional<CFaultLoc> GetFaultLocatorData(int locator) const;

private:
    struct Family;

    QString sectionOf(const Family& family, int number) const;
    QString analogValue(int input, const char* key) const;
    QString digitalValue(int input, const char* key) const;
    ReferenceInput referenceOf(int group) const;

    static const Family analogInputs;
    static const Family digitalInputs;
    static const Family faultLocators;

    const CSettingsService& m_settings;
};

} // namespace zek::brevet
