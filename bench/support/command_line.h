#pragma once

#include <QString>
#include <QStringList>

namespace velmora::bench {

// The number after `name` among the arguments, or the fallback when it is missing.
int intOption(const QStringList& arguments, const QString& name, int fallback);

// The word after `name` among the arguments, or an empty string when it is missing.
QString wordOption(const QStringList& arguments, const QString& name);

} // namespace velmora::bench
