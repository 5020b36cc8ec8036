#include "gui/ParamRowForm.h"

#include "gui/SkinnedSlider.h"

#include <QAbstractSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace Orbel::GUI::Detail {

namespace {

void setPolicy(QWidget* widget, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
  QSizePolicy policy(horizontal, vertical);
  policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
  widget->setSizePolicy(policy);
}

} // namespace

ParamRowForm buildParamRow(QFrame* row, QAbstractSpinBox* box, const char* rowName, const char* outerLayoutName)
{
  ParamRowForm form;
  if (row->objectName().isEmpty())
    row->setObjectName(QString::fromLatin1(rowName));
  row->resize(248, 50);

  form.outerLayout = new QVBoxLayout(row);
  form.outerLayout->setObjectName(QString::fromLatin1(outerLayoutName));
  form.outerLayout->setSpacing(4);
  form.outerLayout->setContentsMargins(0, 0, 0, 0);

  form.captionLine = new QHBoxLayout();
  form.captionLine->setObjectName(QStringLiteral("hboxLayout"));
  form.captionLine->setSpacing(0);

  form.label = new QLabel(row);
  form.label->setObjectName(QStringLiteral("label"));
  form.label->setText(QStringLiteral("TextLabel"));
  setPolicy(form.label, QSizePolicy::Maximum, QSizePolicy::Preferred);
  form.captionLine->addWidget(form.label);

  form.labelSuffix = new QLabel(row);
  form.labelSuffix->setObjectName(QStringLiteral("labelSuffix"));
  setPolicy(form.labelSuffix, QSizePolicy::Expanding, QSizePolicy::Preferred);
  form.captionLine->addWidget(form.labelSuffix);

  form.boxHolder = new QHBoxLayout();
  form.boxHolder->setObjectName(QStringLiteral("horizontalLayout"));
  form.boxHolder->setSpacing(0);
  int left, top, right, bottom;
  form.boxHolder->getContentsMargins(&left, &top, &right, &bottom);
  form.boxHolder->setContentsMargins(4, top, right, bottom);
  box->setParent(row);
  box->setObjectName(QStringLiteral("ParamBox"));
  form.boxHolder->addWidget(box);
  form.captionLine->addLayout(form.boxHolder);
  form.outerLayout->addLayout(form.captionLine);

  form.slider = new OrbelSlider(row);
  form.slider->setObjectName(QStringLiteral("ParamSlider"));
  setPolicy(form.slider, QSizePolicy::Expanding, QSizePolicy::Fixed);
  form.slider->setFocusPolicy(Qt::NoFocus);
  form.slider->setOrientation(Qt::Horizontal);
  form.outerLayout->addWidget(form.slider);

  box->setMinimumWidth(row->style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 24), nullptr, row));
  form.label->setBuddy(box);
  return form;
}

} // namespace Orbel::GUI::Detail
