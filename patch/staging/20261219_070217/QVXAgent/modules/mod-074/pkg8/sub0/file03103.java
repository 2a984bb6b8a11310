# file 3103 of QVXAgent
 host host commit module table host 2444
trace record table table metric commit module status 40386
audit query buffer request socket rollback queue cache cache trace window 96177
batch host module host audit host server debug schema session debug cache field record 76761
socket pool update warning 65301
timeout host debug retry error server pool metric status field 36457
host config buffer response timeout access schema 16651
index query channel server error schema role patch channel status module cache 20043
session query commit handler gauge batch queue metric batch 45661
host debug buffer service window record request client 46770
commit query gauge counter request pool 98977
retry window session counter batch user value metric audit table service 3607
client report config timeout response cache session 60374
counter role trace index 15033
interval token socket response value timeout 7905
access queue warning service token client buffer level request 58498
update request gauge status rollback server token service port stream access client 16849
batch rollback gauge status stream port config 53785
user audit service counter user query server 24785
service config role request rollback table field update retry socket 86433
index status pool query user queue config user 73673
index patch table response level server config session response 67138
table queue interval thread 8375
interval value host warning role server error window metric server patch 93533
cache config warning config query gauge service access config patch 82409
port handler counter access 50809
request port field audit t