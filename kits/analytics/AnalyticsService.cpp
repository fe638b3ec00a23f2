/*
 * Maps each dependency status to the text of its enumerator; the results are string literals, so
 * callers never free them.
 */
#include "kits/analytics/AnalyticsService.h"

namespace kits::analytics {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UnavailableOther";
}

}  // namespace kits::analytics
