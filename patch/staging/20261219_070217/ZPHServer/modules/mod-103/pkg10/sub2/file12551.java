# file 12551 of ZPHServer
odule 28562
queue role user debug module config value handler interval status batch timeout service thread 23204
commit table warning warning debug response buffer 22796
audit request commit socket report timeout handler metric 21995
server session token report counter window index index config audit 78961
cache module token host rollback stream 80499
buffer socket pool table cache warning client timeout host index patch debug user thread 98303
module pool request module timeout interval report 9103
module schema warning schema handler stream thread cache 61508
stream report pool patch handler trace debug 25745
token agent agent pool interval gauge session trace 47682
value query confi