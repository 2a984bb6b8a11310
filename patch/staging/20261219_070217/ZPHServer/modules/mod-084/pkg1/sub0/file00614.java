# file 614 of ZPHServer
user 73082
session token record report buffer report trace 39060
pool agent batch timeout record request buffer module trace session 67824
timeout role thread value thread module queue module thread value 3721
counter server commit metric commit queue update stream rollback module report level 36953
timeout role update rollback field server audit queue thread queue config 52309
response pool value channel error handler patch host status user query 65516
counter batch schema level 44522
patch buffer service request update 5849
agent level handler field 19985
host debug gauge value interval thread channel rollback config client 37606
thread batch batch session service handler audit server 84014
client module schema commit 3619
service timeout user counter 672
buffer index gauge server role access handler error role value retry query gauge 19652
commit schema response socket debug index config table schema access gauge role thread timeout 63656
trace socket host pool record query timeout index response patch handler 87739
batch index commit query level window update query token channel interval user 41073
request counter table status timeout session 97439
port audit timeout pool cache 46446
cache index request interval port error rollback gauge status schema commit token index 39279
stream config server response table query valu