#pragma once

#include <QString>
#include <QtGlobal>

// One scalar of the survey record: empty, 16-bit integer, single real, double real or text.
// The kind is kept because the survey data file prints each kind differently.
class SurveyValue {
public:
    enum class Kind { Empty, Int16, Single, Double, Text };

    SurveyValue() = default;
    SurveyValue(qint16 value)
        : m_kind(Kind::Int16)
        , m_int(value)
    {
    }
    // An int that fits 16 bits is an integer; a wider one is kept exactly as a double.
    SurveyValue(int value);
    SurveyValue(float value)
        : m_kind(Kind::Single)
        , m_single(value)
    {
    }
    SurveyValue(double value)
        : m_kind(Kind::Double)
        , m_double(value)
    {
    }
    SurveyValue(const QString &text)
        : m_kind(Kind::Text)
        , m_text(text)
    {
    }

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::Empty; }

    // The numeric value; empty gives 0, a text its decimal value or 0 when it is not a number.
    double toDouble() const;
    // toDouble() rounded to the nearest integer (halves away from zero), limited to the int range.
    int toInt() const;
    // Empty gives "", numbers their shortest decimal form (7 significant digits for a single).
    QString toText() const;

    // Same kind and same value; used by tests and to detect changes.
    bool operator==(const SurveyValue &other) const;
    bool operator!=(const SurveyValue &other) const { return !(*this == other); }

private:
    Kind m_kind = Kind::Empty;
    qint16 m_int = 0;
    float m_single = 0.0f;
    double m_double = 0.0;
    QString m_text;
};
