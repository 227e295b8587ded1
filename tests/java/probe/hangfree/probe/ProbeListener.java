package hangfree.probe;

/** A listener with one argument of each kind, for the proxy tests. */
public interface ProbeListener {
    void onEverything(int i, long l, float f, double d, boolean b, String s, String none, Object o);

    void onNothing();
}
