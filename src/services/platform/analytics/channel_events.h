#pragma once

// The events of the distribution channels' own analytics scheme.

#include "base/args.h"

namespace Brask::CustomExtensions {

/// `amount` is a number or a text.
void TTCustomEvt_VirtualCurrency(const std::string& type, const std::string& from, const Arg& amount);
void TTCustomEvt_VirtualItem(const std::string& type, const std::string& name, const std::string& from, int amount);
void TTCustomEvt_Quest(const std::string& id, const std::string& type, bool isSucc);
void TTCustomEvt_Award(const std::string& type, bool isAward);
void TTCustomEvt_Diamond(const std::string& cost, const std::string& getCount);

} // namespace Brask::CustomExtensions
