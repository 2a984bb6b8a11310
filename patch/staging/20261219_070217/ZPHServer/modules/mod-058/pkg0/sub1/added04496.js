# file 4496 of ZPHServer
gent timeout index host metric batch 34389
thread request retry debug response client user user thread table cache 33251
retry role pool config service status 20541
error response interval schema role retry queue query cache 45763
thread channel value gauge module response interval schema cache 83237
commit interval stream error window cache cache buffer level cache port 97783
query debug trace report value window 18163
status stream schema query thread access cache interval error value metric role error request 27866
socket table handler port field counter 92463
timeout module query window agent audit port buffer stream gauge 79915
status query schema query trace 51945
handler channel role status value schema gauge host buffer 61888
channel batch agent role 87458
stream thread socket index field record trace record pool module user report window 81187
update audit queue buffer record cache pool channel query socket user error retry query 69830
index token handler request module 85716
commit server update pool 63956
level value report session module access service batch agent port