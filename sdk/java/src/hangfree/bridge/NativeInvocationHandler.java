package hangfree.bridge;

import java.lang.ref.Cleaner;
import java.lang.ref.Reference;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * The handler behind the native bridge's Java-interface proxies: every interface method
 * called on the proxy goes, by name and with its arguments, to a C++ handler identified by
 * a handle, on the calling thread. The native methods are registered by the bridge when the
 * VM starts. The C++ handler is released once the proxy has become unreachable.
 */
public final class NativeInvocationHandler implements InvocationHandler {
    private static final Cleaner CLEANER = Cleaner.create();
    private static final Object[] NO_ARGS = new Object[0];

    private final long handle;
    private final Cleaner.Cleanable cleanable;

    private NativeInvocationHandler(long handle) {
        this.handle = handle;
        this.cleanable = CLEANER.register(this, new Release(handle));
    }

    /**
     * A proxy implementing the named interface. Takes ownership of the handle: it is released
     * exactly once, when the proxy is gone, or at once when no proxy can be made.
     */
    public static Object newProxy(String interfaceName, long handle) throws ClassNotFoundException {
        NativeInvocationHandler handler = new NativeInvocationHandler(handle);
        try {
            Class<?> type = Class.forName(interfaceName, true, NativeInvocationHandler.class.getClassLoader());
            if (!type.isInterface()) {
                throw new IllegalArgumentException(interfaceName + " is not an interface");
            }
            return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, handler);
        } catch (RuntimeException | ClassNotFoundException | Error e) {
            handler.cleanable.clean();
            throw e;
        }
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        if (method.getDeclaringClass() == Object.class) {
            return objectMethod(proxy, method, args);
        }
        try {
            dispatch(handle, method.getName(), args == null ? NO_ARGS : args);
        } finally {
            // The handle must stay valid until the native call has returned.
            Reference.reachabilityFence(this);
        }
        return null;
    }

    private static Object objectMethod(Object proxy, Method method, Object[] args) {
        switch (method.getName()) {
            case "equals":
                return proxy == args[0];
            case "hashCode":
                return System.identityHashCode(proxy);
            default:
                return proxy.getClass().getInterfaces()[0].getName() + "@native"
                        + Integer.toHexString(System.identityHashCode(proxy));
        }
    }

    private static native void dispatch(long handle, String method, Object[] args);

    private static native void release(long handle);

    private static final class Release implements Runnable {
        private final long handle;

        Release(long handle) {
            this.handle = handle;
        }

        @Override
        public void run() {
            release(handle);
        }
    }
}
