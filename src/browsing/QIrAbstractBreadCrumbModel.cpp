/*
 * Defines the interface's virtual destructor out of line, as the default one.
 */
#include "browsing/QIrAbstractBreadCrumbModel.h"

QIrAbstractBreadCrumbModel::~QIrAbstractBreadCrumbModel() = default;
