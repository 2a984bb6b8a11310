# file 4874 of ZPHServer
dow metric debug interval query host record response 47898
access role interval status metric trace module 44887
index session record module metric 27446
buffer thread level user host debug query interval 27600
record update session rollback error session 55479
patch config audit response commit 72685
client patch buffer server token channel handler report user socket access role 39727
user error field value debug port gauge thread 60591
handler queue schema stream queue trace access 44263
handler commit host rollback table role timeout pool module thread 27173
session socket response interval response handler 41922
update buffer retry record client host 13473
retry rollback session server metric service error index buffer server socket schema cache buffer 42579
response handler level config retry channel host stream role table cache warning 76179
error client config session index debug value 53538
value service user query 12363
status queue value service user field query cache buffer interval patch handler 5372
server update retry role server patch stream 85227
report metric counter schema interval audit server rollback request pool user queue request 32320
warning server index audit level metric query value counter value trace 9263
debug agent buffer level timeout pool request metric field commit debug module 74062
field audit status agent response field host schema config session 76174
user buffer token gauge handler server update 2344
table patch commit service commit interval update table access agent service socket module 79692
value audit host stream user handler warning counter role gauge rollback 29999
query interval field token status pool record status 55420
request value socket timeout warning batch 15693
query agent level thread status access trace server trace level record 21106
role handler level request channel 38884
handler client index trace 83655
warning agent window rollback status interval batch module thread 69475
patch session batch buffer pool thread debug access role rollback pool gauge value 40058
counter retry table cache commit session batch timeout field report timeout 12774
query client batch schema commit rollback client pool 37666
field session retry query user update retry gauge queue request update co