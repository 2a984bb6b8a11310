# file 21842 of ZPHServer
tric debug trace 29673
buffer commit report interval 68284
pool agent thread response table report debug channel 75588
value service patch value record record interval agent pool 49686
client request stream field port 82642
gauge module token value trace status counter 22816
host gauge queue response 13712
pool role gauge thread role response error metric field metric error token 22599
audit server table query port batch update interval session cache 22861
access service window trace host gauge handler table 19298
stream gauge schema socket level gauge queue level gauge metric token 23334
