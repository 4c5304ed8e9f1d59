#!/usr/bin/env bash
# The source changes that Qt Charts 5.15 (Debian's qtcharts-opensource-src, src/charts) needs to
# build against Qt 6 and behave there: no QtCharts namespace (Qt 6's Charts has none), one
# overload where Qt 6's QVector, being QList, makes two alike.
# Usage: port.sh SRC_CHARTS_FOLDER
set -euo pipefail
src=$1
sed -i 's/^#define QT_CHARTS_NAMESPACE QtCharts$//' "$src/qchartglobal.h"
grep -rlZ -e 'QT_CHARTS_NAMESPACE::' -e 'QtCharts::' "$src" | xargs -0 -r sed -i -e 's/QT_CHARTS_NAMESPACE:://g' -e 's/QtCharts:://g'
# (The QList one forwards to the QVector one, which does the work.)
sed -i '/^    void replace(QList<QPointF> points);$/d' "$src/xychart/qxyseries.h"
sed -i '/^void QXYSeries::replace(QList<QPointF> points)$/,/^}$/d' "$src/xychart/qxyseries.cpp"
# Qt 6's QDebug no longer brings QObject along.
sed -i 's|^#include <QtCore/QDebug>$|#include <QtCore/QDebug>\n#include <QtCore/QObject>|' "$src/domain/abstractdomain_p.h"
# Headers that had QObject through QtGui's headers, and Q_PROPERTY pointer types that Qt 6's
# moc wants complete: the moc output includes the class's header (Q_MOC_INCLUDE).
find "$src" -name '*.h' -print0 | xargs -0 sed -i \
  -e 's|^#include <QtCharts/QChartGlobal>$|#include <QtCharts/QChartGlobal>\n#include <QtCore/QObject>|' \
  -e 's|^class QAbstractItemModel;$|class QAbstractItemModel;\nQ_MOC_INCLUDE(<QtCore/QAbstractItemModel>)|'
for header in $(find "$src" -name "*.h"); do
  for class in $(sed -n 's/^class \(Q[A-Za-z]*\);$/\1/p' "$header"); do
    declared=$(grep -rl "^class Q_CHARTS_EXPORT $class\b" "$src" --include="q*.h" | head -n 1 || true)
    [ -n "$declared" ] || continue
    sed -i "s|^class $class;\$|class $class;\nQ_MOC_INCLUDE(<QtCharts/$(basename "$declared")>)|" "$header"
  done
done
for header in $(grep -rl 'Q_PROPERTY(Q[A-Za-z]* \*' "$src" --include='*.h'); do
  for class in $(sed -n 's/^ *Q_PROPERTY(\(Q[A-Za-z]*\) \*.*/\1/p' "$header" | sort -u); do
    declared=$(grep -rl "^class Q_CHARTS_EXPORT $class\b" "$src" --include="q*.h" | head -n 1 || true)
    [ -n "$declared" ] && [ "$declared" != "$header" ] || continue
    sed -i "0,/^ *Q_PROPERTY($class \*/s||    Q_MOC_INCLUDE(<QtCharts/$(basename "$declared")>)\n&|" "$header"
  done
done
# Dynamic ticks before their interval is set (it starts at 0) must not loop for ever.
sed -i 's/while (value <= max || qFuzzyCompare(value, max)) {/while (tickInterval > 0 \&\& (value <= max || qFuzzyCompare(value, max))) {/' \
  "$src/axis/chartaxiselement.cpp"
sed -i -e 's/while (value <= max() || qFuzzyCompare(value, max())) {/while (axis->tickInterval() > 0 \&\& (value <= max() || qFuzzyCompare(value, max()))) {/' \
  -e 's/while (minorTick < min) {/while (deltaMinor > 0 \&\& minorTick < min) {/' \
  -e 's/while (minorTick <= max || qFuzzyCompare(minorTick, max)) {/while (deltaMinor > 0 \&\& (minorTick <= max || qFuzzyCompare(minorTick, max))) {/' \
  "$src/axis/cartesianchartaxis.cpp"
sed -i 's/while (value <= maxValue || qFuzzyCompare(value, maxValue)) {/while (interval > 0 \&\& (value <= maxValue || qFuzzyCompare(value, maxValue))) {/' \
  "$src/axis/valueaxis/chartvalueaxisx.cpp" "$src/axis/valueaxis/chartvalueaxisy.cpp"
