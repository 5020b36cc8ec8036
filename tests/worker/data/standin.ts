<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>TestOnly</name>
    <message>
        <source>Stand-in</source>
        <translation>Stand-in</translation>
    </message>
</context>
</TS>
