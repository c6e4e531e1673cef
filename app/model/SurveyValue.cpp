#include "model/SurveyValue.h"

#include <cmath>
#include <limits>

SurveyValue::SurveyValue(int value)
{
    // -5 becomes Int16; 40000 lies outside -32768..32767 and becomes Double.
    if (value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max()) {
        m_kind = Kind::Int16;
        m_int = static_cast<qint16>(value);
    } else {
        m_kind = Kind::Double;
        m_double = value;
    }
}

double SurveyValue::toDouble() const
{
    switch (m_kind) {
    case Kind::Empty:
        return 0.0;
    case Kind::Int16:
        return m_int;
    case Kind::Single:
        return m_single;
    case Kind::Double:
        return m_double;
    case Kind::Text: {
        bool ok = false;
        // Text is parsed after trimming; text that does not parse reads as 0.0, the same as Empty.
        const double value = m_text.trimmed().toDouble(&ok);
        return ok ? value : 0.0;
    }
    }
    return 0.0;
}

int SurveyValue::toInt() const
{
    // std::round rounds halves away from zero (2.5 gives 3, -2.5 gives -3); NaN gives 0, and
    // values past the int limits, such as 3e10, saturate at those limits.
    const double value = std::round(toDouble());
    if (std::isnan(value))
        return 0;
    if (value <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (value >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

QString SurveyValue::toText() const
{
    switch (m_kind) {
    case Kind::Empty:
        return QString();
    case Kind::Int16:
        return QString::number(m_int);
    case Kind::Single:
        return QString::number(m_single, 'g', 7);
    case Kind::Double:
        return QString::number(m_double, 'g', 15);
    case Kind::Text:
        return m_text;
    }
    return QString();
}

bool SurveyValue::operator==(const SurveyValue &other) const
{
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::Empty:
        return true;
    case Kind::Int16:
        return m_int == other.m_int;
    case Kind::Single:
        return m_single == other.m_single;
    case Kind::Double:
        return m_double == other.m_double;
    case Kind::Text:
        return m_text == other.m_text;
    }
    return false;
}
