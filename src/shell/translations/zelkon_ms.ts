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
    <message>
        <source>There is not enough memory for a picture of %1 x %2 dots</source>
        <translation>Memori tidak mencukupi untuk gambar %1 x %2 titik</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; has a wrong check digit (it should be %3)</source>
        <translation>%1 &quot;%2&quot; mempunyai digit semak yang salah (sepatutnya %3)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not %3 or %4 digits: no scanner will read it</source>
        <translation>%1 &quot;%2&quot; bukan %3 atau %4 digit: pengimbas tidak akan dapat membacanya</translation>
    </message>
    <message>
        <source>%1 barcode without data</source>
        <translation>Kod bar %1 tanpa data</translation>
    </message>
    <message>
        <source>the label is %1 x %2 dots (%3 x %4 mm), larger than a label can be: only %5 x %6 dots are drawn</source>
        <translation>label berukuran %1 x %2 titik (%3 x %4 mm), lebih besar daripada saiz maksimum label: hanya %5 x %6 titik dilukis</translation>
    </message>
    <message>
        <source>Code 39 &quot;%1&quot; holds characters Code 39 cannot carry: &quot;%2&quot;</source>
        <translation>Kod 39 &quot;%1&quot; mengandungi aksara yang tidak boleh dibawa oleh Kod 39: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>text &quot;%1&quot; at %2,%3 runs outside the label (%4 x %5 dots)</source>
        <translation>teks &quot;%1&quot; pada %2,%3 terkeluar dari label (%4 x %5 titik)</translation>
    </message>
    <message>
        <source>%1 barcode &quot;%2&quot; at %3,%4 runs outside the label (%5 x %6 dots)</source>
        <translation>kod bar %1 &quot;%2&quot; pada %3,%4 terkeluar dari label (%5 x %6 titik)</translation>
    </message>
    <message>
        <source>a line at %1,%2 runs outside the label (%3 x %4 dots)</source>
        <translation>garisan pada %1,%2 terkeluar dari label (%3 x %4 titik)</translation>
    </message>
    <message>
        <source>a box at %1,%2 runs outside the label (%3 x %4 dots)</source>
        <translation>kotak pada %1,%2 terkeluar dari label (%3 x %4 titik)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; prints as &quot;%3&quot;: the printer&apos;s code page cannot hold some of its characters</source>
        <translation>%1 &quot;%2&quot; dicetak sebagai &quot;%3&quot;: halaman kod pencetak tidak dapat memuatkan sebahagian aksaranya</translation>
    </message>
    <message>
        <source>the description is cut after %1 characters: &quot;%2&quot; is not on the label</source>
        <translation>keterangan dipotong selepas %1 aksara: &quot;%2&quot; tidak tercetak pada label</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Tidak dapat membaca %1</translation>
    </message>
    <message>
        <source>The detail band is higher than the room between the page header and footer</source>
        <translation>Jalur butiran lebih tinggi daripada ruang antara kepala dan kaki halaman</translation>
    </message>
    <message>
        <source>The detail band has no height</source>
        <translation>Jalur butiran tiada ketinggian</translation>
    </message>
    <message>
        <source>page %1 × %2 mm is larger than %3 × %3 mm</source>
        <translation>halaman %1 × %2 mm lebih besar daripada %3 × %3 mm</translation>
    </message>
    <message>
        <source>page %1 × %2 mm at %3 dpi is larger than the %4 million pixels a page picture may have</source>
        <translation>halaman %1 × %2 mm pada %3 dpi melebihi had %4 juta piksel bagi gambar halaman</translation>
    </message>
    <message>
        <source>Unknown file type: %1</source>
        <translation>Jenis fail tidak dikenali: %1</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Tiada pencetak lalai ditetapkan.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; was not found.</source>
        <translation>Pencetak &quot;%1&quot; tidak ditemui.</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>Tidak dapat mencetak pada %1</translation>
    </message>
    <message>
        <source>There is no template %1 of %2</source>
        <translation>Tiada templat %1 bagi %2</translation>
    </message>
    <message>
        <source>Cannot round to %1 decimals</source>
        <translation>Tidak dapat membundarkan kepada %1 tempat perpuluhan</translation>
    </message>
    <message>
        <source>barcode of unknown type: %1</source>
        <translation>kod bar jenis tidak dikenali: %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be drawn: %3</source>
        <translation>%1 &quot;%2&quot; tidak dapat dilukis: %3</translation>
    </message>
    <message>
        <source>%1: barcode type &quot;%2&quot; is not drawn</source>
        <translation>%1: kod bar jenis &quot;%2&quot; tidak dilukis</translation>
    </message>
    <message>
        <source>%1: barcode selection %2 is not drawn</source>
        <translation>%1: pilihan kod bar %2 tidak dilukis</translation>
    </message>
    <message>
        <source>%1: barcode %2 is not drawn</source>
        <translation>%1: kod bar %2 tidak dilukis</translation>
    </message>
    <message>
        <source>%1: data for text field %2 that has no format</source>
        <translation>%1: data untuk medan teks %2 yang tiada format</translation>
    </message>
    <message>
        <source>%1: no format packet: the fields are shown one under another</source>
        <translation>%1: tiada paket format: medan dipaparkan satu di bawah yang lain</translation>
    </message>
    <message>
        <source>%1: the layout commands are not interpreted: the fields are shown one under another</source>
        <translation>%1: arahan susun atur tidak ditafsirkan: medan dipaparkan satu di bawah yang lain</translation>
    </message>
    <message>
        <source>%1: unknown command &quot;%2&quot; ignored</source>
        <translation>%1: arahan tidak dikenali &quot;%2&quot; diabaikan</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid label quantity: a number from -%2 to %2 is needed</source>
        <translation>&apos;%1&apos; bukan kuantiti label yang sah: nombor dari -%2 hingga %2 diperlukan</translation>
    </message>
    <message>
        <source>text &quot;%1&quot; at %2,%3 overlaps text &quot;%4&quot; at %5,%6</source>
        <translation>teks &quot;%1&quot; pada %2,%3 bertindih dengan teks &quot;%4&quot; pada %5,%6</translation>
    </message>
    <message>
        <source>text &quot;%1&quot; at %2,%3 overlaps %4 barcode &quot;%5&quot; at %6,%7</source>
        <translation>teks &quot;%1&quot; pada %2,%3 bertindih dengan kod bar %4 &quot;%5&quot; pada %6,%7</translation>
    </message>
    <message>
        <source>%1 barcode &quot;%2&quot; at %3,%4 overlaps %5 barcode &quot;%6&quot; at %7,%8</source>
        <translation>kod bar %1 &quot;%2&quot; pada %3,%4 bertindih dengan kod bar %5 &quot;%6&quot; pada %7,%8</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Page Header</source>
        <translation>Kepala Halaman</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Butiran</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Ringkasan</translation>
    </message>
    <message>
        <source>Page Footer</source>
        <translation>Kaki Halaman</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Medan</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod Bar</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Garisan</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Segi Empat</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imej</translation>
    </message>
</context>
<context>
    <name>zelkon::CodeRangeCombo</name>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Other Description</source>
        <translation>Keterangan Lain</translation>
    </message>
</context>
<context>
    <name>zelkon::LabelPreview</name>
    <message>
        <source>No label</source>
        <translation>Tiada label</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 mm, %n label(s)</source>
        <translation>
            <numerusform>%1 x %2 mm, %n label</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelkon::TdlgBatchLabel</name>
    <message>
        <source>Plu Code</source>
        <translation>Kod Plu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Seunit</translation>
    </message>
    <message>
        <source>Offer Price</source>
        <translation>Harga Tawaran</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Nombor Siri</translation>
    </message>
    <message>
        <source>Plu Code / Description</source>
        <translation>Kod Plu / Keterangan</translation>
    </message>
    <message>
        <source># Record : </source>
        <translation># Rekod : </translation>
    </message>
    <message>
        <source># Print : </source>
        <translation># Cetak : </translation>
    </message>
    <message>
        <source>Filter Criteria For Batch Label Printing</source>
        <translation>Kriteria Tapisan Untuk Cetakan Label Berkelompok</translation>
    </message>
    <message>
        <source>Trimming Search Record</source>
        <translation>Carian Rekod</translation>
    </message>
    <message>
        <source>Filter By</source>
        <translation>Tapis Mengikut</translation>
    </message>
    <message>
        <source>Group By Linkage</source>
        <translation>Kumpul Mengikut Pautan</translation>
    </message>
    <message>
        <source>Group By Supplier</source>
        <translation>Kumpul Mengikut Pembekal</translation>
    </message>
    <message>
        <source>Group By Shelf</source>
        <translation>Kumpul Mengikut Rak</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Rak</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hingga</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Jenama</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Kumpulan</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Jabatan</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Pembekal</translation>
    </message>
    <message>
        <source>Print Qty</source>
        <translation>Kuantiti Cetak</translation>
    </message>
    <message>
        <source>&amp;Tick</source>
        <translation>&amp;Tanda</translation>
    </message>
    <message>
        <source>&amp;Un-Tick</source>
        <translation>&amp;Nyahtanda</translation>
    </message>
    <message>
        <source>&amp;Search &gt;&gt;</source>
        <translation>&amp;Cari &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Tick All</source>
        <translation>Tanda &amp;Semua</translation>
    </message>
    <message>
        <source>&amp;Un-Tick All</source>
        <translation>Nyahtanda S&amp;emua</translation>
    </message>
    <message>
        <source>Un-Tick &amp;Zero Price</source>
        <translation>Nyahtanda Harga Si&amp;far</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Ceta&amp;k</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
</context>
<context>
    <name>zelkon::TdlgCallReceive</name>
    <message>
        <source>Doc.Date</source>
        <translation>Tarikh Dok.</translation>
    </message>
    <message>
        <source>Ref.No.</source>
        <translation>No.Ruj.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Kedai</translation>
    </message>
    <message>
        <source>Trf.From</source>
        <translation>Pindah Dari</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Cetak Label</translation>
    </message>
    <message>
        <source>Plu Code</source>
        <translation>Kod Plu</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message>
        <source>   Quantity</source>
        <translation>   Kuantiti</translation>
    </message>
    <message>
        <source>  Label Qty</source>
        <translation>  Kuantiti Label</translation>
    </message>
    <message>
        <source>Seq No.</source>
        <translation>No. Urutan</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Nombor Siri</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tahan</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Buang</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kunci</translation>
    </message>
    <message>
        <source>Stock Receiving</source>
        <translation>Penerimaan Stok</translation>
    </message>
    <message>
        <source>Stock Transfer</source>
        <translation>Pindahan Stok</translation>
    </message>
    <message>
        <source>&amp;Search &gt;&gt;</source>
        <translation>&amp;Cari &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;1. Tick all documents</source>
        <translation>&amp;1. Tanda semua dokumen</translation>
    </message>
    <message>
        <source>&amp;2. Un-tick all documents</source>
        <translation>&amp;2. Nyahtanda semua dokumen</translation>
    </message>
    <message>
        <source>&amp;3. Tick all details</source>
        <translation>&amp;3. Tanda semua butiran</translation>
    </message>
    <message>
        <source>&amp;4. Un-tick all details</source>
        <translation>&amp;4. Nyahtanda semua butiran</translation>
    </message>
    <message>
        <source>&amp;5. Tick all doc. &amp;&amp; details</source>
        <translation>&amp;5. Tanda semua dok. &amp;&amp; butiran</translation>
    </message>
    <message>
        <source>&amp;6. Un-tick all doc. &amp;&amp; details</source>
        <translation>&amp;6. Nyahtanda semua dok. &amp;&amp; butiran</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Ceta&amp;k</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>Retrieve Document For Label Printing</source>
        <translation>Dapatkan Dokumen Untuk Cetakan Label</translation>
    </message>
    <message>
        <source>Doc.Date From</source>
        <translation>Tarikh Dok. Dari</translation>
    </message>
    <message>
        <source>Doc.Date To</source>
        <translation>Tarikh Dok. Hingga</translation>
    </message>
    <message>
        <source># Print : </source>
        <translation># Cetak : </translation>
    </message>
</context>
<context>
    <name>zelkon::TdlgLabelPreview</name>
    <message>
        <source>Label Preview</source>
        <translation>Pratonton Label</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
</context>
<context>
    <name>zelkon::TdlgPassword</name>
    <message>
        <source>Enter Password</source>
        <translation>Masukkan Kata Laluan</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Laluan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Invalid Password !<byte value="xd"/>
Please try again.</source>
        <translation>Kata Laluan Tidak Sah !<byte value="xd"/>
Sila cuba lagi.</translation>
    </message>
</context>
<context>
    <name>zelkon::TdlgReport</name>
    <message>
        <source>Reporting</source>
        <translation>Laporan</translation>
    </message>
    <message>
        <source>Listing</source>
        <translation>Senarai</translation>
    </message>
    <message>
        <source>Default Format</source>
        <translation>Format Lalai</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Jenis Dokumen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Tukar Nama</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Lalai</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Report Designer</source>
        <translation>Pereka Laporan</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Pratonton</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Cetak</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
</context>
<context>
    <name>zelkon::TdlgSNEntry</name>
    <message>
        <source>Serial Number</source>
        <translation>Nombor Siri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Carian</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmBarcode</name>
    <message>
        <source>Barcode Printer Models</source>
        <translation>Model Pencetak Kod Bar</translation>
    </message>
    <message>
        <source>&amp;Print </source>
        <translation>&amp;Cetak </translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Tetapan</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Model</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>T&amp;utup</translation>
    </message>
    <message>
        <source>Print Label Format </source>
        <translation>Format Cetakan Label </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Lalai</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Tukar Nama</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>Default Format</source>
        <translation>Format Lalai</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmFmt</name>
    <message>
        <source>Page 1</source>
        <translation>Halaman 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Halaman 2</translation>
    </message>
    <message>
        <source>Page 3</source>
        <translation>Halaman 3</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>General Command Structure</source>
        <translation>Struktur Arahan Am</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Mula</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Kuantiti</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Tamat</translation>
    </message>
    <message>
        <source>Backfeed</source>
        <translation>Suapan Balik</translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation>Jenis Penderia</translation>
    </message>
    <message>
        <source>Select Edge Sensor</source>
        <translation>Pilih Penderia Tepi</translation>
    </message>
    <message>
        <source>* Edit when different with the hardware</source>
        <translation>* Ubah jika berbeza dengan perkakasan</translation>
    </message>
    <message>
        <source>  eg. e = MN4</source>
        <translation>  cth. e = MN4</translation>
    </message>
    <message>
        <source>  eg. g,c,r = MI4</source>
        <translation>  cth. g,c,r = MI4</translation>
    </message>
    <message>
        <source>Panel Layout</source>
        <translation>Susun Atur Panel</translation>
    </message>
    <message>
        <source>Panel Layout %1</source>
        <translation>Susun Atur Panel %1</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Mata Wang</translation>
    </message>
    <message>
        <source>Currency Symbol</source>
        <translation>Simbol Mata Wang</translation>
    </message>
    <message>
        <source>1st Description</source>
        <translation>Keterangan Pertama</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Panjang</translation>
    </message>
    <message>
        <source>With Scale Machine</source>
        <translation>Dengan Mesin Penimbang</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Discounted Price Command Structure (Scale)</source>
        <translation>Struktur Arahan Harga Diskaun (Penimbang)</translation>
    </message>
    <message>
        <source>Discounted PriceCommand Structure (Scale)</source>
        <translation>Struktur Arahan Harga Diskaun (Penimbang)</translation>
    </message>
    <message>
        <source>Discount Text</source>
        <translation>Teks Diskaun</translation>
    </message>
    <message>
        <source>Discount Code 39</source>
        <translation>Diskaun Kod 39</translation>
    </message>
    <message>
        <source>Discount Code 128</source>
        <translation>Diskaun Kod 128</translation>
    </message>
    <message>
        <source>Code 39 Text</source>
        <translation>Teks Kod 39</translation>
    </message>
    <message>
        <source>Code 128 Text</source>
        <translation>Teks Kod 128</translation>
    </message>
    <message>
        <source>Discounted Price</source>
        <translation>Harga Diskaun</translation>
    </message>
    <message>
        <source>Details Command Structure</source>
        <translation>Struktur Arahan Butiran</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Syarikat</translation>
    </message>
    <message>
        <source>Plu Code Text</source>
        <translation>Teks Kod Plu</translation>
    </message>
    <message>
        <source>Barcode Text</source>
        <translation>Teks Kod Bar</translation>
    </message>
    <message>
        <source>Alu Text</source>
        <translation>Teks Alu</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Nombor Siri</translation>
    </message>
    <message>
        <source>2nd Description</source>
        <translation>Keterangan Kedua</translation>
    </message>
    <message>
        <source>Other Description</source>
        <translation>Keterangan Lain</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Keterangan Ringkas</translation>
    </message>
    <message>
        <source>Scanning EAN 8</source>
        <translation>Imbasan EAN 8</translation>
    </message>
    <message>
        <source>Scanning EAN 13</source>
        <translation>Imbasan EAN 13</translation>
    </message>
    <message>
        <source>Scanning Code 39</source>
        <translation>Imbasan Kod 39</translation>
    </message>
    <message>
        <source>Scanning Code 128</source>
        <translation>Imbasan Kod 128</translation>
    </message>
    <message>
        <source>Scanning Code128</source>
        <translation>Imbasan Kod128</translation>
    </message>
    <message>
        <source>Scanning Text</source>
        <translation>Teks Imbasan</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Seunit</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Harga</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Jabatan</translation>
    </message>
    <message>
        <source>UOM</source>
        <translation>UOM</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Tarikh Luput</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Tarikh Luput</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Kumpulan</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Jenama</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message>
        <source>Document Date</source>
        <translation>Tarikh Dokumen</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Pembekal</translation>
    </message>
    <message>
        <source>Sato CX200 Label Format</source>
        <translation>Format Label Sato CX200</translation>
    </message>
    <message>
        <source>Sato CX208 Label Format</source>
        <translation>Format Label Sato CX208</translation>
    </message>
    <message>
        <source>Sato CT400 Label Format</source>
        <translation>Format Label Sato CT400</translation>
    </message>
    <message>
        <source>Sato CL408 Label Format</source>
        <translation>Format Label Sato CL408</translation>
    </message>
    <message>
        <source>Ring 4012PL Label Format</source>
        <translation>Format Label Ring 4012PL</translation>
    </message>
    <message>
        <source>Meto MN-4 Label Format</source>
        <translation>Format Label Meto MN-4</translation>
    </message>
    <message>
        <source>Meto MR-4 Label Format</source>
        <translation>Format Label Meto MR-4</translation>
    </message>
    <message>
        <source>Meto MI-4 Label Format</source>
        <translation>Format Label Meto MI-4</translation>
    </message>
    <message>
        <source>Argox OS-214 Label Format</source>
        <translation>Format Label Argox OS-214</translation>
    </message>
    <message>
        <source>Argox R-400 Label Format</source>
        <translation>Format Label Argox R-400</translation>
    </message>
    <message>
        <source>Argox R-600 Label Format</source>
        <translation>Format Label Argox R-600</translation>
    </message>
    <message>
        <source>Argox X-Series Label Format</source>
        <translation>Format Label Argox X-Series</translation>
    </message>
    <message>
        <source>Tec B-472-QP Label Format</source>
        <translation>Format Label Tec B-472-QP</translation>
    </message>
    <message>
        <source>Monarch Paxar M9642 Label Format</source>
        <translation>Format Label Monarch Paxar M9642</translation>
    </message>
    <message>
        <source>Monarch Paxar 9800 Label Format</source>
        <translation>Format Label Monarch Paxar 9800</translation>
    </message>
    <message>
        <source>TSC TTP-243(E) Label Format</source>
        <translation>Format Label TSC TTP-243(E)</translation>
    </message>
    <message>
        <source>Easy Coder PC4 / PC41 Label Format</source>
        <translation>Format Label Easy Coder PC4 / PC41</translation>
    </message>
    <message>
        <source>Easy Coder PD4 Label Format</source>
        <translation>Format Label Easy Coder PD4</translation>
    </message>
    <message>
        <source>Toshiba B-SA4T Label Format</source>
        <translation>Format Label Toshiba B-SA4T</translation>
    </message>
    <message>
        <source>Bixolon SLP-T400 Label Format</source>
        <translation>Format Label Bixolon SLP-T400</translation>
    </message>
    <message>
        <source>Bixolon SRP-770 Label Format</source>
        <translation>Format Label Bixolon SRP-770</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratonton</translation>
    </message>
    <message>
        <source>Control bytes are written by name in angle brackets: &lt;ESC&gt;, &lt;STX&gt;, &lt;CR&gt;, &lt;LF&gt; and so on. A &lt; that would start such a name is written &lt;&lt;. Right-click to insert a control code.</source>
        <translation>Bait kawalan ditulis dengan namanya dalam kurungan sudut: &lt;ESC&gt;, &lt;STX&gt;, &lt;CR&gt;, &lt;LF&gt; dan seterusnya. Tanda &lt; yang akan memulakan nama sedemikian ditulis &lt;&lt;. Klik kanan untuk menyisipkan kod kawalan.</translation>
    </message>
    <message>
        <source>Insert control code</source>
        <translation>Sisipkan kod kawalan</translation>
    </message>
    <message>
        <source>Control codes are written &lt;ESC&gt;, &lt;STX&gt;, &lt;CR&gt;, &lt;LF&gt; and so on; right-click a box to insert one.</source>
        <translation>Kod kawalan ditulis &lt;ESC&gt;, &lt;STX&gt;, &lt;CR&gt;, &lt;LF&gt; dan seterusnya; klik kanan pada kotak untuk menyisipkannya.</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmPrint</name>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigasi</translation>
    </message>
    <message>
        <source>Search Stock</source>
        <translation>Cari Stok</translation>
    </message>
    <message>
        <source>Select Store</source>
        <translation>Pilih Kedai</translation>
    </message>
    <message>
        <source>Retrieve Document</source>
        <translation>Dapatkan Dokumen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Paparan</translation>
    </message>
    <message>
        <source>View Print Format</source>
        <translation>Papar Format Cetakan</translation>
    </message>
    <message>
        <source>Label Header</source>
        <translation>Kepala Label</translation>
    </message>
    <message>
        <source>Price Level</source>
        <translation>Paras Harga</translation>
    </message>
    <message>
        <source>Store Description</source>
        <translation>Keterangan Kedai</translation>
    </message>
    <message>
        <source>Short Description (Company)</source>
        <translation>Keterangan Ringkas (Syarikat)</translation>
    </message>
    <message>
        <source>Default P.Lvl</source>
        <translation>P.Hrg Lalai</translation>
    </message>
    <message>
        <source>Print P.Lvl</source>
        <translation>P.Hrg Cetak</translation>
    </message>
    <message>
        <source>Search By Plu Code</source>
        <translation>Cari Ikut Kod Plu</translation>
    </message>
    <message>
        <source>(Code For Scanning)</source>
        <translation>(Kod Untuk Imbasan)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Seunit</translation>
    </message>
    <message>
        <source>QTY :</source>
        <translation>KTT :</translation>
    </message>
    <message>
        <source>Other Description</source>
        <translation>Keterangan Lain</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Keterangan Ringkas</translation>
    </message>
    <message>
        <source>Plu Code</source>
        <translation>Kod Plu</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod Bar</translation>
    </message>
    <message>
        <source>Alu</source>
        <translation>Alu</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Nombor Siri</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Jenama</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Kumpulan</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Jabatan</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message>
        <source>UOM</source>
        <translation>UOM</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Tarikh Luput</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Pembekal</translation>
    </message>
    <message>
        <source>Doc. Date</source>
        <translation>Tarikh Dok.</translation>
    </message>
    <message>
        <source>Scale Input</source>
        <translation>Input Penimbang</translation>
    </message>
    <message>
        <source>Net Price</source>
        <translation>Harga Bersih</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Berat</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Harga</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Paras</translation>
    </message>
    <message>
        <source>       Price</source>
        <translation>       Harga</translation>
    </message>
    <message>
        <source>Offer Price</source>
        <translation>Harga Tawaran</translation>
    </message>
    <message>
        <source>     Of Qty</source>
        <translation>     Drp Ktt</translation>
    </message>
    <message>
        <source>         Qty</source>
        <translation>         Ktt</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Date From</source>
        <translation>Dari Tarikh</translation>
    </message>
    <message>
        <source>Date To</source>
        <translation>Hingga Tarikh</translation>
    </message>
    <message>
        <source>Pricing</source>
        <translation>Harga</translation>
    </message>
    <message>
        <source>Type of Search Code</source>
        <translation>Jenis Kod Carian</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Carian</translation>
    </message>
    <message>
        <source>Type of Description</source>
        <translation>Jenis Keterangan</translation>
    </message>
    <message>
        <source>Type of Code Scan</source>
        <translation>Jenis Kod Imbasan</translation>
    </message>
    <message>
        <source>ALU</source>
        <translation>ALU</translation>
    </message>
    <message>
        <source>Type of Pricing</source>
        <translation>Jenis Harga</translation>
    </message>
    <message>
        <source>Match Active</source>
        <translation>Padan Aktif</translation>
    </message>
    <message>
        <source>Match Offer Date</source>
        <translation>Padan Tarikh Tawaran</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Printing Log</source>
        <translation>Log Cetakan</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Dokumen</translation>
    </message>
    <message>
        <source>&amp;Batch</source>
        <translation>&amp;Kelompok</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>Search By Barcode</source>
        <translation>Cari Ikut Kod Bar</translation>
    </message>
    <message>
        <source>Search By Alu</source>
        <translation>Cari Ikut Alu</translation>
    </message>
    <message>
        <source>Plu Code (For Scanning)</source>
        <translation>Kod Plu (Untuk Imbasan)</translation>
    </message>
    <message>
        <source>Barcode (For Scanning)</source>
        <translation>Kod Bar (Untuk Imbasan)</translation>
    </message>
    <message>
        <source>Alu (For Scanning)</source>
        <translation>Alu (Untuk Imbasan)</translation>
    </message>
    <message>
        <source>Serial Number (For Scanning)</source>
        <translation>Nombor Siri (Untuk Imbasan)</translation>
    </message>
    <message>
        <source>Nil</source>
        <translation>Tiada</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>Pra&amp;tonton</translation>
    </message>
    <message>
        <source>company</source>
        <translation>syarikat</translation>
    </message>
    <message>
        <source>description</source>
        <translation>keterangan</translation>
    </message>
    <message>
        <source>second description</source>
        <translation>keterangan kedua</translation>
    </message>
    <message>
        <source>other description</source>
        <translation>keterangan lain</translation>
    </message>
    <message>
        <source>short description</source>
        <translation>keterangan ringkas</translation>
    </message>
    <message>
        <source>department</source>
        <translation>jabatan</translation>
    </message>
    <message>
        <source>category</source>
        <translation>kategori</translation>
    </message>
    <message>
        <source>group</source>
        <translation>kumpulan</translation>
    </message>
    <message>
        <source>brand</source>
        <translation>jenama</translation>
    </message>
    <message>
        <source>attribute</source>
        <translation>atribut</translation>
    </message>
    <message>
        <source>size</source>
        <translation>saiz</translation>
    </message>
    <message>
        <source>supplier</source>
        <translation>pembekal</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmPrintShelf</name>
    <message>
        <source># Record : </source>
        <translation># Rekod : </translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Seunit</translation>
    </message>
    <message>
        <source>Offer Price 1</source>
        <translation>Harga Tawaran 1</translation>
    </message>
    <message>
        <source>Offer Price 2</source>
        <translation>Harga Tawaran 2</translation>
    </message>
    <message>
        <source>Print Shelf Tag</source>
        <translation>Cetak Tag Rak</translation>
    </message>
    <message>
        <source>PLU Code</source>
        <translation>Kod PLU</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Keterangan Ringkas</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Harga</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod Bar</translation>
    </message>
    <message>
        <source>ALU Code</source>
        <translation>Kod ALU</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message>
        <source>PluLinkID</source>
        <translation>PluLinkID</translation>
    </message>
    <message>
        <source>Select Store </source>
        <translation>Pilih Kedai </translation>
    </message>
    <message>
        <source>Select Price Level</source>
        <translation>Pilih Paras Harga</translation>
    </message>
    <message>
        <source>Select Shelf Columns</source>
        <translation>Pilih Lajur Rak</translation>
    </message>
    <message>
        <source>Type Of Pricing</source>
        <translation>Jenis Harga</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hingga</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Jenama</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Kumpulan</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Jabatan</translation>
    </message>
    <message>
        <source>Default Supplier</source>
        <translation>Pembekal Lalai</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Rak</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Semula</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Kosongkan Semua</translation>
    </message>
    <message>
        <source>Tick All</source>
        <translation>Tanda Semua</translation>
    </message>
    <message>
        <source>Un-Tick All</source>
        <translation>Nyahtanda Semua</translation>
    </message>
    <message>
        <source>Un-Tick Zero Price</source>
        <translation>Nyahtanda Harga Sifar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Port Com</translation>
    </message>
    <message>
        <source>Com 1</source>
        <translation>Com 1</translation>
    </message>
    <message>
        <source>Com 2</source>
        <translation>Com 2</translation>
    </message>
    <message>
        <source>Com 3</source>
        <translation>Com 3</translation>
    </message>
    <message>
        <source>Com 4</source>
        <translation>Com 4</translation>
    </message>
    <message>
        <source>Com 5</source>
        <translation>Com 5</translation>
    </message>
    <message>
        <source>Com 6</source>
        <translation>Com 6</translation>
    </message>
    <message>
        <source>Com 7</source>
        <translation>Com 7</translation>
    </message>
    <message>
        <source>Com 8</source>
        <translation>Com 8</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Kadar Baud</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Pariti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tiada</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ganjil</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Genap</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bit Data</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bit Henti</translation>
    </message>
    <message>
        <source>Using Microsoft Windows XP / 2000</source>
        <translation>Menggunakan Microsoft Windows XP / 2000</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Figure Picture</source>
        <translation>Format Angka</translation>
    </message>
    <message>
        <source>Quantity Picture</source>
        <translation>Format Kuantiti</translation>
    </message>
    <message>
        <source>Amount Picture</source>
        <translation>Format Amaun</translation>
    </message>
    <message>
        <source>Barcode With Scale</source>
        <translation>Kod Bar Dengan Penimbang</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Awalan</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Panjang</translation>
    </message>
    <message>
        <source>Code / Description</source>
        <translation>Kod / Keterangan</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Jenama</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Kumpulan</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Jabatan</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Print Single Row For Two Columns</source>
        <translation>Cetak Satu Baris Untuk Dua Lajur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Batch / Document Delay</source>
        <translation>Lengah Kelompok / Dokumen</translation>
    </message>
    <message>
        <source>Msec </source>
        <translation>Milisaat </translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumen</translation>
    </message>
    <message>
        <source>Un-Tick Print Label After Print</source>
        <translation>Nyahtanda Cetak Label Selepas Cetak</translation>
    </message>
    <message>
        <source>Set Label Qty To Zero After Print</source>
        <translation>Sifarkan Kuantiti Label Selepas Cetak</translation>
    </message>
    <message>
        <source>Security </source>
        <translation>Keselamatan </translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Laluan</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Sahkan</translation>
    </message>
    <message>
        <source>Changable On Printing Module</source>
        <translation>Boleh Diubah Pada Modul Cetakan</translation>
    </message>
    <message>
        <source>Type of Description</source>
        <translation>Jenis Keterangan</translation>
    </message>
    <message>
        <source>Type of Barcode</source>
        <translation>Jenis Kod Bar</translation>
    </message>
    <message>
        <source>Type of Pricing</source>
        <translation>Jenis Harga</translation>
    </message>
    <message>
        <source>PLU Code</source>
        <translation>Kod PLU</translation>
    </message>
    <message>
        <source>Details Changeable</source>
        <translation>Butiran Boleh Diubah</translation>
    </message>
    <message>
        <source>Only Accept Existing PLU Code</source>
        <translation>Terima Kod PLU Sedia Ada Sahaja</translation>
    </message>
    <message>
        <source>Pricing Grid</source>
        <translation>Grid Harga</translation>
    </message>
    <message>
        <source>Printer Driver</source>
        <translation>Pemacu Pencetak</translation>
    </message>
    <message>
        <source>Communication Controller</source>
        <translation>Pengawal Komunikasi</translation>
    </message>
    <message>
        <source>Select Printer :</source>
        <translation>Pilih Pencetak :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Guna</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Pilih Pencetak</translation>
    </message>
    <message>
        <source>No print queues found</source>
        <translation>Tiada baris gilir cetakan ditemui</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Network printer without a print queue</source>
        <translation>Pencetak rangkaian tanpa baris gilir cetakan</translation>
    </message>
    <message>
        <source>socket://HOST[:PORT]: a network printer without a print queue (port 9100 when left out)</source>
        <translation>socket://HOS[:PORT]: pencetak rangkaian tanpa baris gilir cetakan (port 9100 jika tidak dinyatakan)</translation>
    </message>
</context>
<context>
    <name>zelkon::TfrmStartLoad</name>
    <message>
        <source>Please Wait...</source>
        <translation>Sila Tunggu...</translation>
    </message>
</context>
<context>
    <name>zelkon::data::TfrmLookupDlg</name>
    <message>
        <source>Trimming Search Record</source>
        <translation>Carian Rekod</translation>
    </message>
    <message>
        <source>&amp;Search Characters</source>
        <translation>&amp;Aksara Carian</translation>
    </message>
    <message>
        <source>Search &amp;By</source>
        <translation>Cari &amp;Ikut</translation>
    </message>
    <message>
        <source>Exact Match</source>
        <translation>Padanan Tepat</translation>
    </message>
    <message>
        <source>Begin Match</source>
        <translation>Padanan Awal</translation>
    </message>
    <message>
        <source>Partial Match</source>
        <translation>Padanan Separa</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
</context>
<context>
    <name>zelkon::report::DesignCanvas</name>
    <message>
        <source>  (none: drop an element here)</source>
        <translation>  (tiada: lepaskan elemen di sini)</translation>
    </message>
</context>
<context>
    <name>zelkon::report::DesignerProperties</name>
    <message>
        <source>Element</source>
        <translation>Elemen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kiri</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Atas</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Lebar</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Tinggi</translation>
    </message>
    <message>
        <source>Text / file</source>
        <translation>Teks / fail</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Medan</translation>
    </message>
    <message>
        <source>Display format</source>
        <translation>Format paparan</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fon</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tebal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Condong</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Tengah</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Penjajaran</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Tengah</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bawah</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Menegak</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Balut perkataan</translation>
    </message>
    <message>
        <source>Shrink to fit</source>
        <translation>Kecilkan supaya muat</translation>
    </message>
    <message>
        <source>Long text</source>
        <translation>Teks panjang</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod Bar</translation>
    </message>
    <message>
        <source>Text under the bars</source>
        <translation>Teks di bawah bar</translation>
    </message>
    <message>
        <source>Band height</source>
        <translation>Tinggi jalur</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(tiada)</translation>
    </message>
</context>
<context>
    <name>zelkon::report::PageDialog</name>
    <message>
        <source>Page</source>
        <translation>Halaman</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Lebar</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Tinggi</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Potret</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landskap</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientasi</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Jidar kiri</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Jidar atas</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Jidar kanan</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Jidar bawah</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Lajur</translation>
    </message>
    <message>
        <source>Column width (0: shared)</source>
        <translation>Lebar lajur (0: dikongsi)</translation>
    </message>
    <message>
        <source>Column spacing</source>
        <translation>Jarak antara lajur</translation>
    </message>
</context>
<context>
    <name>zelkon::report::ReportDesigner</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Simpan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Simpan Seb&amp;agai...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Simpan Sebagai</translation>
    </message>
    <message>
        <source>Report templates (*.rtm)</source>
        <translation>Templat laporan (*.rtm)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Buat Asal</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Buat Se&amp;mula</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Padam</translation>
    </message>
    <message>
        <source>Pa&amp;ge...</source>
        <translation>&amp;Halaman...</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>P&amp;ratonton</translation>
    </message>
    <message>
        <source> Zoom </source>
        <translation> Zum </translation>
    </message>
    <message>
        <source> Grid (mm) </source>
        <translation> Grid (mm) </translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemen</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Medan</translation>
    </message>
    <message>
        <source>Report Designer - %1%2</source>
        <translation>Pereka Laporan - %1%2</translation>
    </message>
    <message>
        <source>Save the changes to the template?</source>
        <translation>Simpan perubahan pada templat?</translation>
    </message>
</context>
<context>
    <name>zelkon::report::ReportPreview</name>
    <message>
        <source>PDF (*.pdf);;PNG pages (*.png);;JPEG pages (*.jpg *.jpeg);;HTML with CSS (*.html *.htm);;Excel workbook (*.xlsx);;CSV (*.csv)</source>
        <translation>PDF (*.pdf);;Halaman PNG (*.png);;Halaman JPEG (*.jpg *.jpeg);;HTML dengan CSS (*.html *.htm);;Buku kerja Excel (*.xlsx);;CSV (*.csv)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Pratonton Cetakan</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Pratonton Cetakan - %1</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Ceta&amp;k</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksport...</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Pertama</translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Sebelum</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seterusnya</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Terakhir</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Lebar Halaman</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Seluruh Halaman</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zum Masuk</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zum Keluar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source> of %1 </source>
        <translation> daripada %1 </translation>
    </message>
    <message>
        <source> of %1+ </source>
        <translation> daripada %1+ </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>The report was exported to
%1</source>
        <translation>Laporan telah dieksport ke
%1</translation>
    </message>
</context>
</TS>
