#pragma once

#include <functional>
#include <vector>

// Long-lived subsystems ("services", named S_Something) come into being on
// first use and go away at process exit in reverse order of their holders'
// creation. A service's Solve_Dependencies() prepares the holders of the
// services it depends on before its own, so every service is destroyed
// before the services it needs.
//
// A service T derives from Service<T>, declares
//     static void Solve_Dependencies();
// which logs its line, calls each dependency D's Solve_Dependencies() and
// D::Prepare_Holder(), and finally Prepare_Holder() for itself; and makes
// Service<T> a friend so it can call T's private constructor.

// The holders, in creation order. Its own destruction (at process exit)
// destroys the services, newest first.
class ServiceRegistry
{
public:
    static ServiceRegistry& Get();

    void Add_Holder(std::function<void()> destroy);
    // Destroys every service, newest holder first. From then on no service
    // is made any more, not even one never asked for before.
    void Destroy_All();
    static bool Is_Torn_Down() { return sTornDown; }

private:
    // A plain flag, readable even after the registry itself is gone.
    static inline bool sTornDown = false;

    ServiceRegistry() = default;
    ~ServiceRegistry();

    std::vector<std::function<void()>> mHolders;
};

template <class T>
class Service
{
public:
    // One test of a cached pointer once the service exists: this is called
    // for every console variable lookup and every file open. Null once the
    // services are being torn down at exit: none is made (again) then.
    static T* Get_Instance()
    {
        if (sInstance)
            return sInstance;
        if (ServiceRegistry::Is_Torn_Down())
            return nullptr;
        T::Solve_Dependencies();
        Prepare_Holder();
        if (!sHolderInstance && !sDestroyed)
            sHolderInstance = new T;
        sInstance = sHolderInstance;
        return sInstance;
    }

    // The service if it is alive, never making it: for destructors and
    // whatever may run while the services are being torn down at exit.
    static T* Find_Instance() { return sInstance; }

    static void Prepare_Holder()
    {
        if (sHolderReady)
            return;
        sHolderReady = true;
        ServiceRegistry::Get().Add_Holder(&Destroy);
    }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() = default;
    ~Service() = default;

private:
    static void Destroy()
    {
        // The pointer stays readable while the destructor runs, so the
        // service can still reach itself while shutting down.
        delete sHolderInstance;
        sHolderInstance = nullptr;
        sInstance = nullptr;
        sDestroyed = true;
    }

    static inline T* sInstance = nullptr;
    static inline T* sHolderInstance = nullptr;
    static inline bool sHolderReady = false;
    static inline bool sDestroyed = false;
};
