# file 16737 of QVXServer
rror config patch warning patch level trace 17790
gauge socket role status role metric 10271
query port service channel handler cache user window pool 83829
response request port server port thread request request channel 78714
interval window token record warning user role update status 93269
port timeout client index counter patch table 79229
timeout client trace field timeout stream cache module error session server cache cache stream 43710
batch table access patch interval session index queue 97555
config service commit debug interval counter thread 23941
service patch role handler config audit timeout 84109
error window agent timeout timeout counter 41824
schema pool table table trace 