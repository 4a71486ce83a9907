<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>Messages</name>
    <message>
        <source>Program Already Running !</source>
        <translation>Program Sudah Berjalan !</translation>
    </message>
    <message>
        <source>Port Not Defined !<byte value="xd"/>
Please define the port.</source>
        <translation>Port Tidak Ditetapkan !<byte value="xd"/>
Sila tetapkan port.</translation>
    </message>
    <message>
        <source>Baudrate Not Defined !<byte value="xd"/>
Please define the baudrate.</source>
        <translation>Kadar Baud Tidak Ditetapkan !<byte value="xd"/>
Sila tetapkan kadar baud.</translation>
    </message>
    <message>
        <source>Parity Not Defined !<byte value="xd"/>
Please define the parity.</source>
        <translation>Pariti Tidak Ditetapkan !<byte value="xd"/>
Sila tetapkan pariti.</translation>
    </message>
    <message>
        <source>Data Bits Not Defined !<byte value="xd"/>
Please define the data bits.</source>
        <translation>Bit Data Tidak Ditetapkan !<byte value="xd"/>
Sila tetapkan bit data.</translation>
    </message>
    <message>
        <source>Stop Bits Not Defined !<byte value="xd"/>
Please define the stop bits.</source>
        <translation>Bit Henti Tidak Ditetapkan !<byte value="xd"/>
Sila tetapkan bit henti.</translation>
    </message>
    <message>
        <source>Invalid Input !<byte value="xd"/>
Weight input format error define.</source>
        <translation>Input Tidak Sah !<byte value="xd"/>
Format input berat tidak betul.</translation>
    </message>
    <message>
        <source>Printer name does not exists.</source>
        <translation>Nama pencetak tidak wujud.</translation>
    </message>
    <message>
        <source>Default Report Not Exists !<byte value="xd"/>
No additional report to be create.<byte value="xd"/>
%1</source>
        <translation>Laporan Lalai Tidak Wujud !<byte value="xd"/>
Tiada laporan tambahan akan dibuat.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Report Exists ! <byte value="xd"/>
The existing report will be use.<byte value="xd"/>
%1</source>
        <translation>Laporan Wujud ! <byte value="xd"/>
Laporan sedia ada akan digunakan.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Default Report Not Allow To Rename !</source>
        <translation>Format Lalai Tidak Boleh Ditukar Nama !</translation>
    </message>
    <message>
        <source>A format name cannot hold a line break.</source>
        <translation>Nama format tidak boleh mengandungi baris baharu.</translation>
    </message>
    <message>
        <source>A template name cannot hold a line break.</source>
        <translation>Nama templat tidak boleh mengandungi baris baharu.</translation>
    </message>
    <message>
        <source>No printer model is selected.<byte value="xd"/>
Choose one with Model first.</source>
        <translation>Tiada model pencetak dipilih.<byte value="xd"/>
Pilih satu dengan Model dahulu.</translation>
    </message>
    <message>
        <source>The shelf tag mode has no label format:<byte value="xd"/>
its tags are laid out by the shelf tag reports.</source>
        <translation>Mod tag rak tiada format label:<byte value="xd"/>
tagnya disusun oleh laporan tag rak.</translation>
    </message>
    <message>
        <source>Print Completed.</source>
        <translation>Cetakan Selesai.</translation>
    </message>
    <message>
        <source>Multiple Barcode Found!
<byte value="xd"/>%1 -&gt; %2</source>
        <translation>Berbilang Kod Bar Ditemui!
<byte value="xd"/>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Unable to open com port: %1 (%2)</source>
        <translation>Tidak dapat membuka port com: %1 (%2)</translation>
    </message>
    <message>
        <source>Unable to set com state: %1 (%2)</source>
        <translation>Tidak dapat menetapkan keadaan com: %1 (%2)</translation>
    </message>
    <message>
        <source>Operation failed: %1 (%2)</source>
        <translation>Operasi gagal: %1 (%2)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Tidak dapat menulis ke %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Tidak dapat menulis ke %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: there is not enough memory for the page</source>
        <translation>Tidak dapat menulis ke %1: memori tidak mencukupi untuk halaman</translation>
    </message>
    <message>
        <source>Unable to copy to %1<byte value="xd"/>
%2</source>
        <translation>Tidak dapat menyalin ke %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>Tidak dapat mencipta %1</translation>
    </message>
    <message>
        <source>Cannot create %1/</source>
        <translation>Tidak dapat mencipta %1/</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Tidak dapat mencipta fail &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot connect to %1: the database driver %2 is not installed</source>
        <translation>Tidak dapat menyambung ke %1: pemacu pangkalan data %2 tidak dipasang</translation>
    </message>
    <message>
        <source>Cannot connect to %1:
the database file %2 does not exist</source>
        <translation>Tidak dapat menyambung ke %1:
fail pangkalan data %2 tidak wujud</translation>
    </message>
    <message>
        <source>Language folder not found:<byte value="xd"/>
%1</source>
        <translation>Folder bahasa tidak ditemui:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The language &quot;%1&quot; cannot be loaded from<byte value="xd"/>
%2</source>
        <translation>Bahasa &quot;%1&quot; tidak dapat dimuatkan dari<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Ralat %1</translation>
    </message>
    <message>
        <source>Error %1 (%2: the print service is not running)</source>
        <translation>Ralat %1 (%2: perkhidmatan cetakan tidak berjalan)</translation>
    </message>
    <message>
        <source>Error %1 (%2: %3)</source>
        <translation>Ralat %1 (%2: %3)</translation>
    </message>
    <message>
        <source>Printer address not valid: %1</source>
        <translation>Alamat pencetak tidak sah: %1</translation>
    </message>
    <message>
        <source>Printer not found: %1 (%2)</source>
        <translation>Pencetak tidak ditemui: %1 (%2)</translation>
    </message>
    <message>
        <source>Unable to connect to printer: %1 (%2)</source>
        <translation>Tidak dapat menyambung ke pencetak: %1 (%2)</translation>
    </message>
    <message>
        <source>Printer does not answer: %1</source>
        <translation>Pencetak tidak menjawab: %1</translation>
    </message>
    <message>
        <source>Printer does not answer: %1 (the job was not printed whole)</source>
        <translation>Pencetak tidak menjawab: %1 (kerja cetakan tidak dicetak sepenuhnya)</translation>
    </message>
    <message>
        <source>Connection to printer lost: %1 (the job was not printed whole)</source>
        <translation>Sambungan ke pencetak terputus: %1 (kerja cetakan tidak dicetak sepenuhnya)</translation>
    </message>
    <message>
        <source>No label format: the format set has no section for this printer model.<byte value="xd"/>
[%1]<byte value="xd"/>
%2</source>
        <translation>Tiada format label: set format tiada bahagian untuk model pencetak ini.<byte value="xd"/>
[%1]<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; bukan nilai integer yang sah</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value<byte value="xd"/>
%2</source>
        <translation>&apos;%1&apos; bukan nilai integer yang sah<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid label quantity</source>
        <translation>&apos;%1&apos; bukan kuantiti label yang sah</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; bukan nilai titik apung yang sah</translation>
    </message>
    <message>
        <source>%1 Set As Default Report ?</source>
        <translation>%1 Dijadikan Format Lalai ?</translation>
    </message>
    <message>
        <source>%1 cannot hold a line break.</source>
        <translation>%1 tidak boleh mengandungi baris baharu.</translation>
    </message>
</context>
<context>
    <name>zelkon::CodeRangeCombo</name>
    <message>
        <location filename="../CodeRangeCombo.cpp"/>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <location filename="../CodeRangeCombo.cpp"/>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <location filename="../CodeRangeCombo.cpp"/>
        <source>Other Description</source>
        <translation>Keterangan Lain</translation>
    </message>
</context>
<context>
    <name>zelkon::LabelPreview</name>
    <message>
        <location filename="../../render/LabelPreview.cpp"/>
        <source>No label</source>
        <translation>Tiada label</translation>
    </message>
    <message numerus="yes">
        <location filename="../../render/LabelPreview.cpp"/>
        <source>%1 x %2 mm, %n label(s)</source>
        <translation>
            <numerusform>%1 x %2 mm, %n label</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelkon::TdlgBatchLabel</name>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="37"/>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="235"/>
        <source>Plu Code</source>
        <translation>Kod Plu</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="38"/>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="69"/>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="39"/>
        <source>Unit Price</source>
        <translation>Harga Seunit</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="40"/>
        <source>Offer Price</source>
        <translation>Harga Tawaran</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="41"/>
        <source>Remark</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="42"/>
        <source>Serial Number</source>
        <translation>Nombor Siri</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="43"/>
        <source>Plu Code / Description</source>
        <translation>Kod Plu / Keterangan</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="51"/>
        <source># Record : </source>
        <translation># Rekod : </translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="52"/>
        <source># Print : </source>
        <translation># Cetak : </translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="44"/>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="68"/>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="45"/>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="70"/>
        <source>Other Description</source>
        <translation>Keterangan Lain</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="170"/>
        <source>Filter Criteria For Batch Label Printing</source>
        <translation>Kriteria Tapisan Untuk Cetakan Label Berkelompok</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="217"/>
        <source>Trimming Search Record</source>
        <translation>Carian Rekod</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="228"/>
        <source>Filter By</source>
        <translation>Tapis Mengikut</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="232"/>
        <source>Group By Linkage</source>
        <translation>Kumpul Mengikut Pautan</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="232"/>
        <source>Group By Supplier</source>
        <translation>Kumpul Mengikut Pembekal</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="232"/>
        <source>Group By Shelf</source>
        <translation>Kumpul Mengikut Rak</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="251"/>
        <source>Shelf</source>
        <translation>Rak</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="253"/>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="263"/>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="279"/>
        <source>To</source>
        <translation>Hingga</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="270"/>
        <source>Brand</source>
        <translation>Jenama</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="271"/>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="272"/>
        <source>Group</source>
        <translation>Kumpulan</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="273"/>
        <source>Department</source>
        <translation>Jabatan</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="274"/>
        <source>Supplier</source>
        <translation>Pembekal</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="290"/>
        <source>Print Qty</source>
        <translation>Kuantiti Cetak</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="330"/>
        <source>&amp;Tick</source>
        <translation>&amp;Tanda</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="332"/>
        <source>&amp;Un-Tick</source>
        <translation>&amp;Nyahtanda</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="335"/>
        <source>&amp;Search &gt;&gt;</source>
        <translation>&amp;Cari &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="336"/>
        <source>&amp;Tick All</source>
        <translation>Tanda &amp;Semua</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="337"/>
        <source>&amp;Un-Tick All</source>
        <translation>Nyahtanda S&amp;emua</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="338"/>
        <source>Un-Tick &amp;Zero Price</source>
        <translation>Nyahtanda Harga Si&amp;far</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="339"/>
        <source>&amp;Print</source>
        <translation>Ceta&amp;k</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="340"/>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="492"/>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="511"/>
        <location filename="../../batch/dlg_BatchLabel.cpp" line="535"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
</context>
<context>
    <name>zelkon::TdlgCallReceive</name>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Doc.Date</source>
        <translation>Tarikh Dok.</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Ref.No.</source>
        <translation>No.Ruj.</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Store</source>
        <translation>Kedai</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Trf.From</source>
        <translation>Pindah Dari</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Print Label</source>
        <translation>Cetak Label</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Plu Code</source>
        <translation>Kod Plu</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Attribute</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>   Quantity</source>
        <translation>   Kuantiti</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>  Label Qty</source>
        <translation>  Kuantiti Label</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Seq No.</source>
        <translation>No. Urutan</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Serial Number</source>
        <translation>Nombor Siri</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Post</source>
        <translation>Pos</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Hold</source>
        <translation>Tahan</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Trash</source>
        <translation>Buang</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Lock</source>
        <translation>Kunci</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Stock Receiving</source>
        <translation>Penerimaan Stok</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Stock Transfer</source>
        <translation>Pindahan Stok</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>&amp;Search &gt;&gt;</source>
        <translation>&amp;Cari &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>&amp;1. Tick all documents</source>
        <translation>&amp;1. Tanda semua dokumen</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>&amp;2. Un-tick all documents</source>
        <translation>&amp;2. Nyahtanda semua dokumen</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>&amp;3. Tick all details</source>
        <translation>&amp;3. Tanda semua butiran</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>&amp;4. Un-tick all details</source>
        <translation>&amp;4. Nyahtanda semua butiran</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>&amp;5. Tick all doc. &amp;&amp; details</source>
        <translation>&amp;5. Tanda semua dok. &amp;&amp; butiran</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>&amp;6. Un-tick all doc. &amp;&amp; details</source>
        <translation>&amp;6. Nyahtanda semua dok. &amp;&amp; butiran</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>&amp;Print</source>
        <translation>Ceta&amp;k</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Retrieve Document For Label Printing</source>
        <translation>Dapatkan Dokumen Untuk Cetakan Label</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Doc.Date From</source>
        <translation>Tarikh Dok. Dari</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_CallReceive.cpp"/>
        <source>Doc.Date To</source>
        <translation>Tarikh Dok. Hingga</translation>
    </message>
</context>
<context>
    <name>zelkon::TdlgLabelPreview</name>
    <message>
        <location filename="../../render/LabelPreview.cpp"/>
        <source>Label Preview</source>
        <translation>Pratonton Label</translation>
    </message>
    <message>
        <location filename="../../render/LabelPreview.cpp"/>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
</context>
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
        <location filename="../dlg_Password.cpp" line="22"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../dlg_Password.cpp" line="25"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location filename="../dlg_Password.cpp" line="46"/>
        <source>Invalid Password !<byte value="xd"/>
Please try again.</source>
        <translation>Kata Laluan Tidak Sah !<byte value="xd"/>
Sila cuba lagi.</translation>
    </message>
</context>
<context>
    <name>zelkon::TdlgReport</name>
    <message>
        <location filename="../../shelf/dlg_Report.cpp"/>
        <source>Reporting</source>
        <translation>Laporan</translation>
    </message>
    <message>
        <location filename="../../shelf/dlg_Report.cpp"/>
        <source>Listing</source>
        <translation>Senarai</translation>
    </message>
    <message>
        <location filename="../../shelf/dlg_Report.cpp"/>
        <source>Default Format</source>
        <translation>Format Lalai</translation>
    </message>
    <message>
        <location filename="../../shelf/dlg_Report.ui"/>
        <source>Document Type</source>
        <translation>Jenis Dokumen</translation>
    </message>
    <message>
        <location filename="../../shelf/dlg_Report.ui"/>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <location filename="../../shelf/dlg_Report.ui"/>
        <source>Rename</source>
        <translation>Tukar Nama</translation>
    </message>
    <message>
        <location filename="../../shelf/dlg_Report.ui"/>
        <source>Default</source>
        <translation>Lalai</translation>
    </message>
    <message>
        <location filename="../../shelf/dlg_Report.ui"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <location filename="../../shelf/dlg_Report.ui"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location filename="../../shelf/dlg_Report.ui"/>
        <source>Report Designer</source>
        <translation>Pereka Laporan</translation>
    </message>
    <message>
        <location filename="../../shelf/dlg_Report.ui"/>
        <source>Pre&amp;view</source>
        <translation>&amp;Pratonton</translation>
    </message>
    <message>
        <location filename="../../shelf/dlg_Report.ui"/>
        <source>&amp;Print</source>
        <translation>&amp;Cetak</translation>
    </message>
    <message>
        <location filename="../../shelf/dlg_Report.ui"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
</context>
<context>
    <name>zelkon::TdlgSNEntry</name>
    <message>
        <location filename="../../batch/dlg_SNEntry.cpp" line="17"/>
        <location filename="../../batch/dlg_SNEntry.cpp" line="21"/>
        <source>Serial Number</source>
        <translation>Nombor Siri</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_SNEntry.cpp" line="33"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_SNEntry.cpp" line="35"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location filename="../../batch/dlg_SNEntry.cpp" line="37"/>
        <source>Lookup</source>
        <translation>Carian</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmBarcode</name>
    <message>
        <location filename="../frm_Barcode.cpp" line="67"/>
        <source>Barcode Printer Models</source>
        <translation>Model Pencetak Kod Bar</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="82"/>
        <source>&amp;Print </source>
        <translation>&amp;Cetak </translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="84"/>
        <source>&amp;Setup</source>
        <translation>&amp;Tetapan</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="86"/>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="88"/>
        <source>&amp;Model</source>
        <translation>&amp;Model</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="90"/>
        <source>&amp;Close</source>
        <translation>T&amp;utup</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="97"/>
        <source>Print Label Format </source>
        <translation>Format Cetakan Label </translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="113"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="114"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="115"/>
        <source>Default</source>
        <translation>Lalai</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="116"/>
        <source>Rename</source>
        <translation>Tukar Nama</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="117"/>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <location filename="../frm_Barcode.cpp" line="199"/>
        <source>Default Format</source>
        <translation>Format Lalai</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmFmt</name>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Page 1</source>
        <translation>Halaman 1</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Page 2</source>
        <translation>Halaman 2</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Page 3</source>
        <translation>Halaman 3</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>General Command Structure</source>
        <translation>Struktur Arahan Am</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Start</source>
        <translation>Mula</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Quantity</source>
        <translation>Kuantiti</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>End</source>
        <translation>Tamat</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Backfeed</source>
        <translation>Suapan Balik</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Sensor Type</source>
        <translation>Jenis Penderia</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Select Edge Sensor</source>
        <translation>Pilih Penderia Tepi</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>* Edit when different with the hardware</source>
        <translation>* Ubah jika berbeza dengan perkakasan</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>  eg. e = MN4</source>
        <translation>  cth. e = MN4</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>  eg. g,c,r = MI4</source>
        <translation>  cth. g,c,r = MI4</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Panel Layout</source>
        <translation>Susun Atur Panel</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Panel Layout %1</source>
        <translation>Susun Atur Panel %1</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Currency</source>
        <translation>Mata Wang</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Currency Symbol</source>
        <translation>Simbol Mata Wang</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>1st Description</source>
        <translation>Keterangan Pertama</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Length</source>
        <translation>Panjang</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>With Scale Machine</source>
        <translation>Dengan Mesin Penimbang</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Discounted Price Command Structure (Scale)</source>
        <translation>Struktur Arahan Harga Diskaun (Penimbang)</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Discounted PriceCommand Structure (Scale)</source>
        <translation>Struktur Arahan Harga Diskaun (Penimbang)</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Discount Text</source>
        <translation>Teks Diskaun</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Discount Code 39</source>
        <translation>Diskaun Kod 39</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Discount Code 128</source>
        <translation>Diskaun Kod 128</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Code 39 Text</source>
        <translation>Teks Kod 39</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Code 128 Text</source>
        <translation>Teks Kod 128</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Discounted Price</source>
        <translation>Harga Diskaun</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Details Command Structure</source>
        <translation>Struktur Arahan Butiran</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Company</source>
        <translation>Syarikat</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Plu Code Text</source>
        <translation>Teks Kod Plu</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Barcode Text</source>
        <translation>Teks Kod Bar</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Alu Text</source>
        <translation>Teks Alu</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Serial Number</source>
        <translation>Nombor Siri</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>2nd Description</source>
        <translation>Keterangan Kedua</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Other Description</source>
        <translation>Keterangan Lain</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Short Description</source>
        <translation>Keterangan Ringkas</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Scanning EAN 8</source>
        <translation>Imbasan EAN 8</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Scanning EAN 13</source>
        <translation>Imbasan EAN 13</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Scanning Code 39</source>
        <translation>Imbasan Kod 39</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Scanning Code 128</source>
        <translation>Imbasan Kod 128</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Scanning Code128</source>
        <translation>Imbasan Kod128</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Scanning Text</source>
        <translation>Teks Imbasan</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Unit Price</source>
        <translation>Harga Seunit</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Price</source>
        <translation>Harga</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Department</source>
        <translation>Jabatan</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>UOM</source>
        <translation>UOM</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Expiry Date</source>
        <translation>Tarikh Luput</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Expire Date</source>
        <translation>Tarikh Luput</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Group</source>
        <translation>Kumpulan</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Brand</source>
        <translation>Jenama</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Attribute</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Document Date</source>
        <translation>Tarikh Dokumen</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Supplier</source>
        <translation>Pembekal</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Sato CX200 Label Format</source>
        <translation>Format Label Sato CX200</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Sato CX208 Label Format</source>
        <translation>Format Label Sato CX208</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Sato CT400 Label Format</source>
        <translation>Format Label Sato CT400</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Sato CL408 Label Format</source>
        <translation>Format Label Sato CL408</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Ring 4012PL Label Format</source>
        <translation>Format Label Ring 4012PL</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Meto MN-4 Label Format</source>
        <translation>Format Label Meto MN-4</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Meto MR-4 Label Format</source>
        <translation>Format Label Meto MR-4</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Meto MI-4 Label Format</source>
        <translation>Format Label Meto MI-4</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Argox OS-214 Label Format</source>
        <translation>Format Label Argox OS-214</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Argox R-400 Label Format</source>
        <translation>Format Label Argox R-400</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Argox R-600 Label Format</source>
        <translation>Format Label Argox R-600</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Argox X-Series Label Format</source>
        <translation>Format Label Argox X-Series</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Tec B-472-QP Label Format</source>
        <translation>Format Label Tec B-472-QP</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Monarch Paxar M9642 Label Format</source>
        <translation>Format Label Monarch Paxar M9642</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Monarch Paxar 9800 Label Format</source>
        <translation>Format Label Monarch Paxar 9800</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>TSC TTP-243(E) Label Format</source>
        <translation>Format Label TSC TTP-243(E)</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Easy Coder PC4 / PC41 Label Format</source>
        <translation>Format Label Easy Coder PC4 / PC41</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Easy Coder PD4 Label Format</source>
        <translation>Format Label Easy Coder PD4</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Toshiba B-SA4T Label Format</source>
        <translation>Format Label Toshiba B-SA4T</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Bixolon SLP-T400 Label Format</source>
        <translation>Format Label Bixolon SLP-T400</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp" line="1"/>
        <source>Bixolon SRP-770 Label Format</source>
        <translation>Format Label Bixolon SRP-770</translation>
    </message>
    <message>
        <location filename="../../formats/frm_Fmt.cpp"/>
        <source>Preview</source>
        <translation>Pratonton</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmPrint</name>
    <message>
        <location filename="../../print/frm_Print.cpp" line="98"/>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="124"/>
        <source>Navigator</source>
        <translation>Navigasi</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="125"/>
        <source>Search Stock</source>
        <translation>Cari Stok</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="127"/>
        <location filename="../../print/frm_Print.cpp" line="150"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="95"/>
        <source>Select Store</source>
        <translation>Pilih Kedai</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="130"/>
        <source>Retrieve Document</source>
        <translation>Dapatkan Dokumen</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="132"/>
        <source>View</source>
        <translation>Paparan</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="133"/>
        <source>View Print Format</source>
        <translation>Papar Format Cetakan</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="155"/>
        <source>Label Header</source>
        <translation>Kepala Label</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="159"/>
        <source>Price Level</source>
        <translation>Paras Harga</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="172"/>
        <source>Store Description</source>
        <translation>Keterangan Kedai</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="175"/>
        <source>Short Description (Company)</source>
        <translation>Keterangan Ringkas (Syarikat)</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="177"/>
        <source>Default P.Lvl</source>
        <translation>P.Hrg Lalai</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="179"/>
        <source>Print P.Lvl</source>
        <translation>P.Hrg Cetak</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="183"/>
        <location filename="../../print/frm_Print.cpp" line="674"/>
        <source>Search By Plu Code</source>
        <translation>Cari Ikut Kod Plu</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="190"/>
        <location filename="../../print/frm_Print.cpp" line="681"/>
        <source>(Code For Scanning)</source>
        <translation>(Kod Untuk Imbasan)</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="164"/>
        <location filename="../../print/frm_Print.cpp" line="194"/>
        <location filename="../../print/frm_Print.cpp" line="219"/>
        <location filename="../../print/frm_Print.cpp" line="350"/>
        <location filename="../../print/frm_Print.cpp" line="682"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="32"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="44"/>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="226"/>
        <location filename="../../print/frm_Print.cpp" line="353"/>
        <location filename="../../print/frm_Print.cpp" line="685"/>
        <source>Unit Price</source>
        <translation>Harga Seunit</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="235"/>
        <source>QTY :</source>
        <translation>KTT :</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="164"/>
        <location filename="../../print/frm_Print.cpp" line="260"/>
        <location filename="../../print/frm_Print.cpp" line="350"/>
        <location filename="../../print/frm_Print.cpp" line="684"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="33"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="45"/>
        <source>Other Description</source>
        <translation>Keterangan Lain</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="261"/>
        <location filename="../../print/frm_Print.cpp" line="350"/>
        <location filename="../../print/frm_Print.cpp" line="683"/>
        <source>Short Description</source>
        <translation>Keterangan Ringkas</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="263"/>
        <location filename="../../print/frm_Print.cpp" line="343"/>
        <location filename="../../print/frm_Print.cpp" line="352"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="26"/>
        <source>Plu Code</source>
        <translation>Kod Plu</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="264"/>
        <location filename="../../print/frm_Print.cpp" line="343"/>
        <location filename="../../print/frm_Print.cpp" line="352"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="28"/>
        <source>Barcode</source>
        <translation>Kod Bar</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="266"/>
        <location filename="../../print/frm_Print.cpp" line="343"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="30"/>
        <source>Alu</source>
        <translation>Alu</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="267"/>
        <location filename="../../print/frm_Print.cpp" line="352"/>
        <source>Serial Number</source>
        <translation>Nombor Siri</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="269"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="36"/>
        <source>Brand</source>
        <translation>Jenama</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="270"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="37"/>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="272"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="38"/>
        <source>Group</source>
        <translation>Kumpulan</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="273"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="39"/>
        <source>Department</source>
        <translation>Jabatan</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="275"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="34"/>
        <source>Attribute</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="276"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="35"/>
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="278"/>
        <source>UOM</source>
        <translation>UOM</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="279"/>
        <source>Expiry Date</source>
        <translation>Tarikh Luput</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="219"/>
        <location filename="../../print/frm_Print.cpp" line="281"/>
        <source>Supplier</source>
        <translation>Pembekal</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="282"/>
        <source>Doc. Date</source>
        <translation>Tarikh Dok.</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="287"/>
        <source>Scale Input</source>
        <translation>Input Penimbang</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="304"/>
        <source>Net Price</source>
        <translation>Harga Bersih</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="310"/>
        <source>Weight</source>
        <translation>Berat</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="312"/>
        <source>Price</source>
        <translation>Harga</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="332"/>
        <source>Level</source>
        <translation>Paras</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="332"/>
        <source>       Price</source>
        <translation>       Harga</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="332"/>
        <location filename="../../print/frm_Print.cpp" line="353"/>
        <location filename="../../print/frm_Print.cpp" line="686"/>
        <source>Offer Price</source>
        <translation>Harga Tawaran</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="332"/>
        <source>     Of Qty</source>
        <translation>     Drp Ktt</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="333"/>
        <source>         Qty</source>
        <translation>         Ktt</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="333"/>
        <location filename="../../print/frm_Print.cpp" line="354"/>
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="333"/>
        <source>Date From</source>
        <translation>Dari Tarikh</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="333"/>
        <source>Date To</source>
        <translation>Hingga Tarikh</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="341"/>
        <source>Pricing</source>
        <translation>Harga</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="343"/>
        <source>Type of Search Code</source>
        <translation>Jenis Kod Carian</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="347"/>
        <source>Search</source>
        <translation>Carian</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="349"/>
        <source>Type of Description</source>
        <translation>Jenis Keterangan</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="351"/>
        <source>Type of Code Scan</source>
        <translation>Jenis Kod Imbasan</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="352"/>
        <source>ALU</source>
        <translation>ALU</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="353"/>
        <source>Type of Pricing</source>
        <translation>Jenis Harga</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="356"/>
        <source>Match Active</source>
        <translation>Padan Aktif</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="360"/>
        <source>Match Offer Date</source>
        <translation>Padan Tarikh Tawaran</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="370"/>
        <source>Setting</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="380"/>
        <source>Printing Log</source>
        <translation>Log Cetakan</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="382"/>
        <source>&amp;Document</source>
        <translation>&amp;Dokumen</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="384"/>
        <source>&amp;Batch</source>
        <translation>&amp;Kelompok</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="386"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="388"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="675"/>
        <source>Search By Barcode</source>
        <translation>Cari Ikut Kod Bar</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="676"/>
        <source>Search By Alu</source>
        <translation>Cari Ikut Alu</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="677"/>
        <source>Plu Code (For Scanning)</source>
        <translation>Kod Plu (Untuk Imbasan)</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="678"/>
        <source>Barcode (For Scanning)</source>
        <translation>Kod Bar (Untuk Imbasan)</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="679"/>
        <source>Alu (For Scanning)</source>
        <translation>Alu (Untuk Imbasan)</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="680"/>
        <source>Serial Number (For Scanning)</source>
        <translation>Nombor Siri (Untuk Imbasan)</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="687"/>
        <source>Nil</source>
        <translation>Tiada</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp" line="164"/>
        <location filename="../../print/PrintScreenOpen.cpp" line="43"/>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <location filename="../../print/frm_Print.cpp"/>
        <source>Pre&amp;view</source>
        <translation>Pra&amp;tonton</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmPrintShelf</name>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source># Record : </source>
        <translation># Rekod : </translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Unit Price</source>
        <translation>Harga Seunit</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Offer Price 1</source>
        <translation>Harga Tawaran 1</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Offer Price 2</source>
        <translation>Harga Tawaran 2</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Print Shelf Tag</source>
        <translation>Cetak Tag Rak</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>PLU Code</source>
        <translation>Kod PLU</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Short Description</source>
        <translation>Keterangan Ringkas</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Price</source>
        <translation>Harga</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Barcode</source>
        <translation>Kod Bar</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>ALU Code</source>
        <translation>Kod ALU</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>PluLinkID</source>
        <translation>PluLinkID</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Select Store </source>
        <translation>Pilih Kedai </translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Select Price Level</source>
        <translation>Pilih Paras Harga</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Select Shelf Columns</source>
        <translation>Pilih Lajur Rak</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Type Of Pricing</source>
        <translation>Jenis Harga</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>To</source>
        <translation>Hingga</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Brand</source>
        <translation>Jenama</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Group</source>
        <translation>Kumpulan</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Department</source>
        <translation>Jabatan</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Default Supplier</source>
        <translation>Pembekal Lalai</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Shelf</source>
        <translation>Rak</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Refresh</source>
        <translation>Muat Semula</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Clear All</source>
        <translation>Kosongkan Semua</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Tick All</source>
        <translation>Tanda Semua</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Un-Tick All</source>
        <translation>Nyahtanda Semua</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Un-Tick Zero Price</source>
        <translation>Nyahtanda Harga Sifar</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <location filename="../../shelf/frm_PrintShelf.cpp"/>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmSetup</name>
    <message>
        <location filename="../frm_Setup.cpp" line="82"/>
        <source>Setup</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="100"/>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="101"/>
        <source>Com Port</source>
        <translation>Port Com</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="102"/>
        <source>Com 1</source>
        <translation>Com 1</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="102"/>
        <source>Com 2</source>
        <translation>Com 2</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="102"/>
        <source>Com 3</source>
        <translation>Com 3</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="102"/>
        <source>Com 4</source>
        <translation>Com 4</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="102"/>
        <source>Com 5</source>
        <translation>Com 5</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="102"/>
        <source>Com 6</source>
        <translation>Com 6</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="103"/>
        <source>Com 7</source>
        <translation>Com 7</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="103"/>
        <source>Com 8</source>
        <translation>Com 8</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="105"/>
        <source>Baudrate</source>
        <translation>Kadar Baud</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="107"/>
        <source>Parity</source>
        <translation>Pariti</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="107"/>
        <source>None</source>
        <translation>Tiada</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="107"/>
        <source>Odd</source>
        <translation>Ganjil</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="107"/>
        <source>Even</source>
        <translation>Genap</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="109"/>
        <source>Data Bits</source>
        <translation>Bit Data</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="110"/>
        <source>Stop Bits</source>
        <translation>Bit Henti</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="111"/>
        <source>Using Microsoft Windows XP / 2000</source>
        <translation>Menggunakan Microsoft Windows XP / 2000</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="122"/>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="123"/>
        <source>Figure Picture</source>
        <translation>Format Angka</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="127"/>
        <source>Quantity Picture</source>
        <translation>Format Kuantiti</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="128"/>
        <source>Amount Picture</source>
        <translation>Format Amaun</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="129"/>
        <source>Barcode With Scale</source>
        <translation>Kod Bar Dengan Penimbang</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="135"/>
        <source>Prefix</source>
        <translation>Awalan</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="136"/>
        <source>Length</source>
        <translation>Panjang</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="137"/>
        <source>Code / Description</source>
        <translation>Kod / Keterangan</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="140"/>
        <source>Brand</source>
        <translation>Jenama</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="140"/>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="140"/>
        <source>Group</source>
        <translation>Kumpulan</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="141"/>
        <source>Department</source>
        <translation>Jabatan</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="145"/>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="145"/>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="154"/>
        <source>Print Single Row For Two Columns</source>
        <translation>Cetak Satu Baris Untuk Dua Lajur</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="163"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="164"/>
        <source>Batch / Document Delay</source>
        <translation>Lengah Kelompok / Dokumen</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="170"/>
        <source>Msec </source>
        <translation>Milisaat </translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="172"/>
        <source>Document</source>
        <translation>Dokumen</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="173"/>
        <source>Un-Tick Print Label After Print</source>
        <translation>Nyahtanda Cetak Label Selepas Cetak</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="174"/>
        <source>Set Label Qty To Zero After Print</source>
        <translation>Sifarkan Kuantiti Label Selepas Cetak</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="184"/>
        <source>Security </source>
        <translation>Keselamatan </translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="185"/>
        <source>Password</source>
        <translation>Kata Laluan</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="191"/>
        <source>Validate</source>
        <translation>Sahkan</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="197"/>
        <source>Changable On Printing Module</source>
        <translation>Boleh Diubah Pada Modul Cetakan</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="199"/>
        <source>Type of Description</source>
        <translation>Jenis Keterangan</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="200"/>
        <source>Type of Barcode</source>
        <translation>Jenis Kod Bar</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="201"/>
        <source>Type of Pricing</source>
        <translation>Jenis Harga</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="205"/>
        <source>PLU Code</source>
        <translation>Kod PLU</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="207"/>
        <source>Details Changeable</source>
        <translation>Butiran Boleh Diubah</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="208"/>
        <source>Only Accept Existing PLU Code</source>
        <translation>Terima Kod PLU Sedia Ada Sahaja</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="209"/>
        <source>Pricing Grid</source>
        <translation>Grid Harga</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="221"/>
        <source>Printer Driver</source>
        <translation>Pemacu Pencetak</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="222"/>
        <source>Communication Controller</source>
        <translation>Pengawal Komunikasi</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="223"/>
        <source>Select Printer :</source>
        <translation>Pilih Pencetak :</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="241"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="243"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="245"/>
        <source>&amp;Apply</source>
        <translation>&amp;Guna</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="387"/>
        <source>Select Printer</source>
        <translation>Pilih Pencetak</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="392"/>
        <source>No print queues found</source>
        <translation>Tiada baris gilir cetakan ditemui</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="397"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="398"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="410"/>
        <source>Network printer without a print queue</source>
        <translation>Pencetak rangkaian tanpa baris gilir cetakan</translation>
    </message>
    <message>
        <location filename="../frm_Setup.cpp" line="414"/>
        <source>socket://HOST[:PORT]: a network printer without a print queue (port 9100 when left out)</source>
        <translation>socket://HOS[:PORT]: pencetak rangkaian tanpa baris gilir cetakan (port 9100 jika tidak dinyatakan)</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmStartLoad</name>
    <message>
        <location filename="../frm_StartLoad.cpp" line="25"/>
        <source>Please Wait...</source>
        <translation>Sila Tunggu...</translation>
    </message>
</context>
<context>
    <name>zelkon::data::TfrmLookupDlg</name>
    <message>
        <location filename="../../print/PrintScreenOpen.cpp" line="88"/>
        <location filename="../../data/LookDlg.cpp" line="55"/>
        <source>Trimming Search Record</source>
        <translation>Carian Rekod</translation>
    </message>
    <message>
        <location filename="../../data/LookDlg.cpp" line="58"/>
        <source>&amp;Search Characters</source>
        <translation>&amp;Aksara Carian</translation>
    </message>
    <message>
        <location filename="../../data/LookDlg.cpp" line="74"/>
        <source>Search &amp;By</source>
        <translation>Cari &amp;Ikut</translation>
    </message>
    <message>
        <location filename="../../data/LookDlg.cpp" line="78"/>
        <source>Exact Match</source>
        <translation>Padanan Tepat</translation>
    </message>
    <message>
        <location filename="../../data/LookDlg.cpp" line="79"/>
        <source>Begin Match</source>
        <translation>Padanan Awal</translation>
    </message>
    <message>
        <location filename="../../data/LookDlg.cpp" line="80"/>
        <source>Partial Match</source>
        <translation>Padanan Separa</translation>
    </message>
    <message>
        <location filename="../../data/LookDlg.cpp" line="84"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../../data/LookDlg.cpp" line="85"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
</context>
</TS>
