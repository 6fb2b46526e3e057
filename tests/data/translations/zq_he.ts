<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>LocalizationFixture</name>
    <message>
        <source>Hello</source>
        <translation>שלום</translation>
    </message>
</context>
</TS>
