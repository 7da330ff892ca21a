#include "engine/core/Service.h"

ServiceRegistry& ServiceRegistry::Get()
{
    // Created by the first service holder, which always follows the log's
    // first line: so the log outlives every service.
    static ServiceRegistry registry;
    return registry;
}

ServiceRegistry::~ServiceRegistry()
{
    Destroy_All();
}

void ServiceRegistry::Add_Holder(std::function<void()> destroy)
{
    mHolders.push_back(std::move(destroy));
}

void ServiceRegistry::Destroy_All()
{
    sTornDown = true;
    while (!mHolders.empty()) {
        std::function<void()> destroy = std::move(mHolders.back());
        mHolders.pop_back();
        destroy();
    }
}
