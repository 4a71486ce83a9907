<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>zelkon::TdlgPassword</name>
    <message>
        <location filename="../dlg_Password.cpp" line="15"/>
        <source>Enter Password</source>
        <translation>Masukkan Kata Laluan</translation>
    </message>
    <message>
        <location filename="../dlg_Password.cpp" line="16"/>
        <source>Password</source>
        <translation>Kata Laluan</translation>
    </message>
    <message>
        <location filename="../dlg_Password.cpp" line="21"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../dlg_Password.cpp" line="24"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location filename="../dlg_Password.cpp" line="45"/>
        <source>Invalid Password !<byte value="xd"/>
Please try again.</source>
        <translation>Kata Laluan Tidak Sah !<byte value="xd"/>
Sila cuba lagi.</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmBarcode</name>
    <message>
        <location filename="../frm_Barcode.cpp" line="66"/>
        <source>Barcode Printer Models</source>
        <translation>Model Pencetak Kod Bar</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="81"/>
        <source>&amp;Print </source>
        <translation>&amp;Cetak </translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="83"/>
        <source>&amp;Setup</source>
        <translation>&amp;Tetapan</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="85"/>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="87"/>
        <source>&amp;Model</source>
        <translation>&amp;Model</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="89"/>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="96"/>
        <source>Print Label Format </source>
        <translation>Format Cetakan Label </translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="112"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="113"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="114"/>
        <source>Default</source>
        <translation>Lalai</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="115"/>
        <source>Rename</source>
        <translation>Tukar Nama</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="116"/>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="198"/>
        <source>Default Format</source>
        <translation>Format Lalai</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmStartLoad</name>
    <message>
        <location filename="../frm_StartLoad.cpp" line="24"/>
        <source>Please Wait...</source>
        <translation>Sila Tunggu...</translation>
    </message>
</context>
</TS>
